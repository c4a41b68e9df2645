#pragma once
// Appends one JSON object per line to a file (the desktop SDK backends'
// record of what they were asked to send). A file that cannot be opened is
// reported once; the caller's work goes on.
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

namespace engine {

class JsonLinesFile {
public:
    explicit JsonLinesFile(std::filesystem::path file);

    // Adds "time" (UTC, ISO 8601) when the object has none.
    void Append(nlohmann::json line);

    const std::filesystem::path& Path() const { return m_Path; }

private:
    std::filesystem::path m_Path;
    std::ofstream m_Stream;
    bool m_Reported = false;
};

// Now as "2026-01-31T12:00:00.123Z".
std::string UtcTimestamp();

} // namespace engine
