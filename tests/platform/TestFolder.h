/*
 * Lets tests use real files without meeting each other's. A test places content with WriteText
 * under a path from operator/, runs the code it checks, then looks at names through the entry
 * lists or at content through ReadText. The lists read the disk anew on each call, so they show
 * the state at that moment.
 */
#pragma once
// A fresh folder per test, removed afterwards, plus small file helpers.
#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace engine::test {

class TestFolder {
public:
    TestFolder() {
        // The counter separates folders within one process and the pid separates processes;
        // remove_all clears what a killed run with the same pid left.
        static std::atomic<int> counter {0};
        m_Path = std::filesystem::temp_directory_path() /
                 ("popcorn-platform-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::remove_all(m_Path);
        std::filesystem::create_directories(m_Path);
    }
    ~TestFolder() {
        // The overload with an error code does not throw; an exception leaving a destructor would
        // end the whole test run.
        std::error_code ignored;
        std::filesystem::remove_all(m_Path, ignored);
    }
    // A copy would delete the folder while the other object still uses it.
    TestFolder(const TestFolder&) = delete;
    TestFolder& operator=(const TestFolder&) = delete;

    const std::filesystem::path& Path() const { return m_Path; }
    std::filesystem::path operator/(const std::string& name) const { return m_Path / name; }

    // Names of the entries, sorted.
    std::vector<std::string> Entries() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(m_Path))
            names.push_back(entry.path().filename().string());
        // directory_iterator gives no fixed order, so tests could not compare against a list
        // without this.
        std::sort(names.begin(), names.end());
        return names;
    }
    // Entries whose name contains the text.
    std::vector<std::string> EntriesContaining(const std::string& text) const {
        std::vector<std::string> names;
        for (const auto& name : Entries())
            if (name.find(text) != std::string::npos) names.push_back(name);
        return names;
    }
    // Entries whose name starts with the prefix.
    std::vector<std::string> EntriesStartingWith(const std::string& prefix) const {
        std::vector<std::string> names;
        for (const auto& name : Entries())
            if (name.rfind(prefix, 0) == 0) names.push_back(name);
        return names;
    }

private:
    std::filesystem::path m_Path;
};

inline void WriteText(const std::filesystem::path& file, const std::string& text) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
}

inline std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream buffer;
    buffer << in.rdbuf();
    return buffer.str();
}

} // namespace engine::test
