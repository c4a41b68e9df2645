/*
 * Sends log lines to stderr and an optional file, then to the registered sinks. All calls share
 * one process-wide state guarded by a mutex, and the level filter applies to stderr alone.
 * LogCapture registers itself as a sink and gathers the lines into a string that can be searched.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <exception>
#include <fstream>
#include <mutex>
#include <vector>

namespace engine {
namespace {

struct LogState {
    std::mutex mutex;
    std::ofstream file;
    LogLevel stderrLevel = LogLevel::Info;
    bool stderrEnabled = true;
    int nextSink = 1;
    std::vector<std::pair<int, Log::Sink>> sinks;
};

LogState& State() {
    // Built on first use, so code that logs during static initialisation finds it ready.
    static LogState state;
    return state;
}

const char* Prefix(LogLevel level) {
    switch (level) {
    case LogLevel::Info: return "[info] ";
    case LogLevel::Warning: return "[warning] ";
    case LogLevel::Error: return "[error] ";
    }
    return "";
}

} // namespace

std::string CurrentExceptionText() {
    try {
        // Rethrows the current exception to learn its type. With no exception being handled, this
        // would end the program through std::terminate.
        throw;
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown exception";
    }
}

void Log::Info(std::string_view text) { Write(LogLevel::Info, text); }
void Log::Warning(std::string_view text) { Write(LogLevel::Warning, text); }
void Log::Error(std::string_view text) { Write(LogLevel::Error, text); }

void Log::Write(LogLevel level, std::string_view text) {
    auto& s = State();
    std::vector<std::pair<int, Sink>> sinks;
    {
        std::lock_guard lock(s.mutex);
        if (s.stderrEnabled && level >= s.stderrLevel) {
            // The length is passed explicitly because a string_view need not end in a null
            // character.
            std::fprintf(stderr, "%s%.*s\n", Prefix(level), int(text.size()), text.data());
        }
        if (s.file.is_open()) {
            s.file << Prefix(level) << text << '\n';
            // Flushed per line, so the lines already written survive a crash of the program.
            s.file.flush();
        }
        // Copied under the lock, so a sink may add or remove sinks without disturbing the loop
        // below.
        sinks = s.sinks;
    }
    // Sinks run outside the lock so that a sink may log itself.
    for (auto& [id, sink] : sinks) sink(level, text);
}

void Log::SetFile(const std::string& path) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    if (s.file.is_open()) s.file.close();
    if (!path.empty()) s.file.open(path, std::ios::app);
}

void Log::SetStderrLevel(LogLevel level) {
    std::lock_guard lock(State().mutex);
    State().stderrLevel = level;
}

void Log::SetStderrEnabled(bool enabled) {
    std::lock_guard lock(State().mutex);
    State().stderrEnabled = enabled;
}

int Log::AddSink(Sink sink) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    int id = s.nextSink++;
    s.sinks.emplace_back(id, std::move(sink));
    return id;
}

void Log::RemoveSink(int id) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    std::erase_if(s.sinks, [id](const auto& p) { return p.first == id; });
}

LogCapture::LogCapture() {
    // The sink holds this object's address, which is why the class cannot be copied and the
    // destructor removes the sink.
    m_Sink = Log::AddSink([this](LogLevel level, std::string_view text) {
        m_Text += Prefix(level);
        m_Text += text;
        m_Text += '\n';
    });
}

LogCapture::~LogCapture() { Log::RemoveSink(m_Sink); }

bool LogCapture::Contains(std::string_view fragment) const {
    return m_Text.find(fragment) != std::string::npos;
}

int LogCapture::Count(std::string_view fragment) const {
    // An empty fragment matches everywhere without advancing, so the loop below would not end.
    if (fragment.empty()) return 0;
    int n = 0;
    // Continues after each match, so overlaps are not counted: "aa" occurs twice in "aaaa".
    for (size_t pos = m_Text.find(fragment); pos != std::string::npos;
         pos = m_Text.find(fragment, pos + fragment.size()))
        ++n;
    return n;
}

} // namespace engine
