#pragma once
// JSON objects kept in an AtomicFile: the shared reading and writing of the
// save file and the stored preferences.
#include "engine/platform/AtomicFile.h"

#include <nlohmann/json.hpp>

namespace engine {

// The object on disk, or an empty object when there is no usable copy
// (damaged copies are set aside by the AtomicFile).
nlohmann::json ReadJsonObject(AtomicFile& file);

// Compact text that never throws: invalid UTF-8 in a text is replaced rather
// than losing the whole write.
std::string DumpJson(const nlohmann::json& value);

bool WriteJsonObject(AtomicFile& file, const nlohmann::json& object);

} // namespace engine
