/*
 * Finds the user data folder from an explicit setting, the environment or the password database,
 * and creates it on demand. Resolve takes the first source that gives an acceptable path and
 * creates nothing. Get resolves anew on each call and goes on to create the folder only when the
 * result differs from the one remembered in the shared state. That state has no mutex, so callers
 * must not change it from several threads at once.
 */
#include "engine/platform/DataFolder.h"

#include "engine/core/Log.h"

#include <cstdlib>
#include <optional>
#include <pwd.h>
#include <stdexcept>
#include <unistd.h>
#include <vector>

namespace engine {
namespace {

struct DataFolderState {
    std::optional<std::filesystem::path> setting;
    std::optional<std::filesystem::path> created;
};

DataFolderState& State() {
    static DataFolderState state;
    return state;
}

// An empty variable counts as unset.
std::optional<std::string> Environment(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0') return std::nullopt;
    return std::string(value);
}

std::optional<std::filesystem::path> HomeFolder() {
    if (auto home = Environment("HOME"); home && std::filesystem::path(*home).is_absolute())
        return std::filesystem::path(*home);
    // sysconf may return -1 when it has no size to suggest, hence the fallback. pw_dir points into
    // buffer, so it is copied into a path before returning.
    long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(size > 0 ? static_cast<std::size_t>(size) : 16384);
    passwd entry {};
    passwd* found = nullptr;
    // getpwuid_r can return 0 and leave found null when the user has no entry.
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found &&
        found->pw_dir && std::filesystem::path(found->pw_dir).is_absolute())
        return std::filesystem::path(found->pw_dir);
    return std::nullopt;
}

} // namespace

void DataFolder::Set(const std::filesystem::path& folder) {
    if (folder.empty()) throw std::invalid_argument("data folder setting is empty");
    State().setting = std::filesystem::absolute(folder).lexically_normal();
    // Makes the next Get create and log the new folder.
    State().created.reset();
}

void DataFolder::Reset() { State() = {}; }

std::filesystem::path DataFolder::Resolve() {
    if (State().setting) return *State().setting;
    if (auto folder = Environment("POPCORN_DATA_DIR"))
        return std::filesystem::absolute(*folder).lexically_normal();
    if (auto xdg = Environment("XDG_DATA_HOME"); xdg && std::filesystem::path(*xdg).is_absolute())
        return std::filesystem::path(*xdg) / "popcorn";
    if (auto home = HomeFolder()) return *home / ".local" / "share" / "popcorn";
    throw std::runtime_error("no user data folder: set --data-dir, POPCORN_DATA_DIR or HOME");
}

std::filesystem::path DataFolder::Get() {
    std::filesystem::path folder = Resolve();
    if (State().created == folder) return folder;
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error || !std::filesystem::is_directory(folder))
        throw std::runtime_error("cannot create the data folder " + folder.string() + ": " +
                                 (error ? error.message() : "not a folder"));
    // Logged once after start, Set or Reset, not for each later change of folder.
    if (!State().created) Log::Info("Data folder: " + folder.string());
    State().created = folder;
    return folder;
}

} // namespace engine
