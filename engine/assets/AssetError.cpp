/*
 * Composes the message of an asset fault and keeps its parts readable separately.
 */
#include "engine/assets/AssetError.h"

namespace engine {
namespace {

std::string Compose(const std::string& file, const std::string& field, const std::string& problem) {
    std::string text = file.empty() ? std::string("<memory>") : file;
    if (!field.empty()) text += ": " + field;
    text += ": " + problem;
    return text;
}

} // namespace

// The base class is initialised first, so Compose reads the strings before the members move them
// away.
AssetError::AssetError(std::string file, std::string field, std::string problem)
    : std::runtime_error(Compose(file, field, problem)),
      m_File(std::move(file)),
      m_Field(std::move(field)),
      m_Problem(std::move(problem)) {}

} // namespace engine
