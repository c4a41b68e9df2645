/*
 * Gives each object its own empty directory, which lives exactly as long as the object.
 */
#pragma once
// A fresh folder under the system's temp folder, removed with the object.
#include <atomic>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace testsupport {

class TempFolder {
public:
    explicit TempFolder(const std::string& prefix = "popcorn-test") {
        static std::atomic<int> counter{0};
        // The pid separates concurrent test processes, the counter the objects within one.
        m_Path = std::filesystem::temp_directory_path() /
                 (prefix + "-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        // Pids are reused, so an earlier run may have left this name behind.
        std::filesystem::remove_all(m_Path);
        std::filesystem::create_directories(m_Path);
    }
    ~TempFolder() {
        // With an error code the removal reports failure without throwing out of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(m_Path, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return m_Path; }
    std::filesystem::path operator/(const std::string& name) const { return m_Path / name; }

private:
    std::filesystem::path m_Path;
};

} // namespace testsupport
