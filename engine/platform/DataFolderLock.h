#pragma once
// One writer per data folder. The first game or simulator process on a data
// folder holds an advisory lock (flock) on its lock file, which names the
// owner ("<pid> <program>"); a second process is refused with
// DataFolderInUse, naming the owner. The kernel drops the lock when its
// process dies however it dies, so the lock of a dead process is taken over
// (and logged). A clean release empties the file.
//
// Inside one process the lock is shared: every holder of the same folder
// keeps it, and the last one to go releases it (the program holds it for
// its whole run while sessions and platform services come and go).
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

namespace engine {

struct DataFolderOwner {
    long pid = 0;           // 0: unknown (the owner had not written its name yet)
    std::string program;    // may be empty
    std::string Describe() const;  // "process 1234 (popcorn-sim)"
};

class DataFolderInUse : public std::runtime_error {
public:
    DataFolderInUse(const std::filesystem::path& folder, DataFolderOwner owner);
    const std::filesystem::path& Folder() const { return m_Folder; }
    const DataFolderOwner& Owner() const { return m_Owner; }

private:
    std::filesystem::path m_Folder;
    DataFolderOwner m_Owner;
};

class DataFolderLock {
public:
    static constexpr const char* FILE_NAME = "popcorn.lock";

    // Takes the folder (which must exist) for this process. Throws
    // DataFolderInUse when another live process holds it, std::runtime_error
    // when the lock file cannot be opened or written. A file system without
    // advisory locks is warned about and left unlocked.
    explicit DataFolderLock(const std::filesystem::path& folder);
    ~DataFolderLock();
    DataFolderLock(DataFolderLock&&) noexcept;
    DataFolderLock& operator=(DataFolderLock&&) noexcept;
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    const std::filesystem::path& Folder() const;
    // The owner whose dead lock this one took over, if any.
    const std::optional<DataFolderOwner>& TookOverFrom() const;

    // Who holds the folder now (another process, or this one), without
    // taking it; nullopt when nobody does. For tests and messages: the probe
    // holds a shared lock for an instant, and a process taking the folder at
    // that instant is refused.
    static std::optional<DataFolderOwner> Holder(const std::filesystem::path& folder);

    struct Held;

private:
    std::shared_ptr<Held> m_Held;
};

} // namespace engine
