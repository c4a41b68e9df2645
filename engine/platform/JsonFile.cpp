/*
 * Reads and writes JSON objects through an AtomicFile, with the lambda in ReadJsonObject deciding
 * whether a copy is usable.
 */
#include "engine/platform/JsonFile.h"

#include "engine/core/JsonDepth.h"

namespace engine {

nlohmann::json ReadJsonObject(AtomicFile& file) {
    nlohmann::json result = nlohmann::json::object();
    // The lambda returns an empty string to accept the content, or the reason for refusing it. The
    // result is assigned after every check has passed, so refused content leaves it an empty
    // object.
    file.Read([&](const std::string& content) -> std::string {
        if (std::string deep = JsonNestingProblem(content); !deep.empty()) return deep;
        try {
            nlohmann::json parsed = nlohmann::json::parse(content);
            if (!parsed.is_object()) return std::string("top level is a ") + parsed.type_name() +
                                            ", expected an object";
            result = std::move(parsed);
            return {};
        } catch (const nlohmann::json::exception& error) {
            return error.what();
        }
    });
    return result;
}

std::string DumpJson(const nlohmann::json& value) {
    // Indent -1 keeps the text on one line, which JsonLinesFile relies on.
    return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

bool WriteJsonObject(AtomicFile& file, const nlohmann::json& object) {
    return file.Write(DumpJson(object));
}

} // namespace engine
