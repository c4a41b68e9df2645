/*
 * Appends JSON values to a file, one per line, stamping objects with the time. The file is opened
 * at the first Append, so constructing a JsonLinesFile touches nothing on disk. A failed open is
 * tried again at each later Append, but one error at most is logged per instance.
 */
#include "engine/platform/JsonLinesFile.h"

#include "engine/core/Log.h"
#include "engine/platform/JsonFile.h"

#include <chrono>
#include <ctime>

namespace engine {

std::string UtcTimestamp() {
    using namespace std::chrono;
    auto now = system_clock::now();
    std::time_t seconds = system_clock::to_time_t(now);
    // Both parts come from the same now, so they agree. 5007 ms since the epoch leaves 7, printed
    // as ".007Z".
    auto millis = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm utc {};
    gmtime_r(&seconds, &utc);
    char text[40];
    std::size_t n = std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &utc);
    std::snprintf(text + n, sizeof text - n, ".%03dZ", static_cast<int>(millis));
    return text;
}

JsonLinesFile::JsonLinesFile(std::filesystem::path file) : m_Path(std::move(file)) {}

void JsonLinesFile::Append(nlohmann::json line) {
    if (!m_Stream.is_open()) {
        m_Stream.open(m_Path, std::ios::app);
        if (!m_Stream.is_open()) {
            if (!m_Reported) Log::Error("Cannot append to " + m_Path.string());
            m_Reported = true;
            return;
        }
    }
    if (line.is_object() && !line.contains("time")) line["time"] = UtcTimestamp();
    m_Stream << DumpJson(line) << '\n';
    // Flushing per line hands it to the system at once, so it survives a crash of this process.
    m_Stream.flush();
    if (!m_Stream && !m_Reported) {
        Log::Error("Writing to " + m_Path.string() + " failed");
        m_Reported = true;
    }
}

} // namespace engine
