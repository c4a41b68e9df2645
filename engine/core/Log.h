#pragma once
// Plain log lines: "[info] text", "[warning] text", "[error] text" to stderr,
// and to a file when one is set. Sinks let tests and tools watch the lines.
// The log is one of the engine's documented singletons (process-wide).
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Info(std::string_view text);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);
    static void Write(LogLevel level, std::string_view text);

    // Appends every line to this file as well (empty path: stop).
    static void SetFile(const std::string& path);
    // Lines below this level are not written to stderr (sinks still see them).
    static void SetStderrLevel(LogLevel level);
    static void SetStderrEnabled(bool enabled);

    static int AddSink(Sink sink);
    static void RemoveSink(int id);
};

// The message of the exception being handled (call inside a catch block).
std::string CurrentExceptionText();

// Collects log lines while alive; handy in tests.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    bool Contains(std::string_view fragment) const;
    int Count(std::string_view fragment) const;
    const std::string& Text() const { return m_Text; }
    void Clear() { m_Text.clear(); }

private:
    int m_Sink = 0;
    std::string m_Text;
};

} // namespace engine
