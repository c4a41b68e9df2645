/*
 * Lets one process at a time use a data folder, through an exclusive flock on a lock file that
 * also names its owner. The constructor first looks in a process-wide table for a lock this
 * process already holds and shares it; otherwise Take opens, locks and writes the file. The last
 * DataFolderLock sharing a Held empties the file and closes it. One mutex guards the table and is
 * kept locked while a lock is taken or dropped.
 */
#include "engine/platform/DataFolderLock.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <map>
#include <mutex>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/Log.h"

namespace engine {

namespace {

// The owner line is short; anything longer is not ours.
constexpr size_t MAX_OWNER_LINE = 256;

std::string Errno(int error) { return std::strerror(error); }

// A newline in the name would end the owner line early, so newlines and spaces become underscores:
// "my game" is written as "my_game".
std::string ProgramName() {
    std::string name = program_invocation_short_name ? program_invocation_short_name : "";
    for (char& c : name)
        if (c == '\n' || c == ' ') c = '_';
    return name;
}

// "<pid> <program>\n"; an empty or foreign file gives pid 0.
DataFolderOwner ReadOwner(int fd) {
    char buffer[MAX_OWNER_LINE + 1] = {};
    ssize_t n = ::pread(fd, buffer, MAX_OWNER_LINE, 0);
    DataFolderOwner owner;
    if (n <= 0) return owner;
    std::string text(buffer, size_t(n));
    // For "1234 popcorn" the pid is 1234 and the program is what follows the first space. Text
    // such as "12ab" fails the used check, and stol throws on non-numbers and overflow; both leave
    // the owner unset.
    size_t end = text.find('\n');
    if (end != std::string::npos) text.resize(end);
    size_t space = text.find(' ');
    try {
        size_t used = 0;
        long pid = std::stol(text.substr(0, space), &used);
        if (used != text.substr(0, space).size() || pid <= 0) return owner;
        owner.pid = pid;
        if (space != std::string::npos) owner.program = text.substr(space + 1);
    } catch (const std::exception&) {
    }
    return owner;
}

// Resolves symbolic links and dots where it can, so different spellings of one folder share a
// table entry. If that fails, the plain absolute path is used.
std::string Key(const std::filesystem::path& folder) {
    std::error_code ignored;
    std::filesystem::path canonical = std::filesystem::weakly_canonical(folder, ignored);
    return (canonical.empty() ? std::filesystem::absolute(folder) : canonical).lexically_normal().string();
}

} // namespace

struct DataFolderLock::Held {
    std::filesystem::path folder;
    int fd = -1;  // -1: the file system has no advisory locks
    pid_t owner = ::getpid();  // a forked child is another process: it does not share the lock
    std::optional<DataFolderOwner> tookOverFrom;

    ~Held() {
        // A forked child has a copy of this object and its descriptor. Emptying the file there
        // would erase the parent's owner line while the parent still runs.
        if (fd < 0 || owner != ::getpid()) return;
        // Emptied while still held, so nobody reads a finished owner as a
        // dead one; closing drops the lock.
        if (::ftruncate(fd, 0) != 0) {
        }
        ::close(fd);
    }
};

namespace {

// The folders this process holds: the kernel's lock is per open file, so a
// second open in the same process would refuse its own program.
struct HeldFolders {
    std::mutex mutex;
    // Weak pointers, so the table itself does not keep a folder locked.
    std::map<std::string, std::weak_ptr<DataFolderLock::Held>> folders;
};

HeldFolders& Table() {
    static HeldFolders table;
    return table;
}

std::shared_ptr<DataFolderLock::Held> Take(const std::filesystem::path& folder) {
    auto held = std::make_shared<DataFolderLock::Held>();
    held->folder = folder;
    const std::filesystem::path file = folder / DataFolderLock::FILE_NAME;
    // Another process may empty and replace the file between our open and our
    // lock; then the lock is on a file nobody else will look at, so try again.
    for (int attempt = 0; attempt < 16; ++attempt) {
        // Opened without truncating, since the file may still name a running owner. O_CLOEXEC
        // keeps the descriptor, and the lock with it, from passing to a program started by exec.
        int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
        if (fd < 0) throw std::runtime_error("cannot open the lock file " + file.string() + ": " + Errno(errno));
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const int error = errno;
            if (error == EWOULDBLOCK || error == EINTR) {
                // Read before closing, so that the error can name the holder.
                DataFolderOwner owner = ReadOwner(fd);
                ::close(fd);
                throw DataFolderInUse(folder, owner);
            }
            ::close(fd);
            Log::Warning("Data folder " + folder.string() + " cannot be locked (" + Errno(error) +
                         "); another copy of the game on it could overwrite this one's progress");
            // The caller still gets a Held, with fd at -1, so the game runs without protection
            // from other processes while sharing within this one still works.
            return held;
        }
        // Inode numbers are unique only within one device, so both fields must match for the open
        // file to be the one now at that path.
        struct stat opened {}, named {};
        if (::fstat(fd, &opened) != 0 || ::stat(file.c_str(), &named) != 0 || opened.st_ino != named.st_ino ||
            opened.st_dev != named.st_dev) {
            ::close(fd);
            continue;
        }
        // Must be read before the file is emptied below. An orderly release leaves the file empty,
        // so a pid found here under our lock belongs to an owner that did not get to clean up.
        DataFolderOwner previous = ReadOwner(fd);
        const std::string line = std::to_string(long(::getpid())) + " " + ProgramName() + "\n";
        if (::ftruncate(fd, 0) != 0 || ::pwrite(fd, line.data(), line.size(), 0) != ssize_t(line.size())) {
            const int error = errno;
            ::close(fd);
            throw std::runtime_error("cannot write the lock file " + file.string() + ": " + Errno(error));
        }
        // Set only once the owner line is written. On the failure path above fd is still -1, so
        // the destructor does not close the descriptor a second time.
        held->fd = fd;
        if (previous.pid > 0 && previous.pid != long(::getpid())) {
            held->tookOverFrom = previous;
            Log::Warning("Data folder " + folder.string() + ": took over the lock of " + previous.Describe() +
                         ", which ended without releasing it");
        }
        return held;
    }
    throw std::runtime_error("cannot lock the data folder " + folder.string() + ": its lock file keeps being replaced");
}

} // namespace

std::string DataFolderOwner::Describe() const {
    if (pid <= 0) return "another process";
    return "process " + std::to_string(pid) + (program.empty() ? "" : " (" + program + ")");
}

DataFolderInUse::DataFolderInUse(const std::filesystem::path& folder, DataFolderOwner owner)
    : std::runtime_error("the data folder " + folder.string() + " is in use by " + owner.Describe() +
                         "; one game or simulator at a time may use a data folder"),
      m_Folder(folder), m_Owner(std::move(owner)) {}

DataFolderLock::DataFolderLock(const std::filesystem::path& folder) {
    const std::string key = Key(folder);
    HeldFolders& table = Table();
    // Held across Take as well: otherwise two threads could both miss the table, and the second
    // would be refused by the first one's flock.
    std::lock_guard guard(table.mutex);
    // After a fork the child's copied table still lists the parent's lock. The pid test skips that
    // entry, and Take then asks the kernel, which refuses while the parent holds the folder.
    if (auto it = table.folders.find(key); it != table.folders.end())
        if (auto existing = it->second.lock(); existing && existing->owner == ::getpid()) {
            m_Held = std::move(existing);
            return;
        }
    m_Held = Take(std::filesystem::path(key));
    // Reached only when Take succeeds; if it throws, the table is unchanged.
    table.folders[key] = m_Held;
}

DataFolderLock::~DataFolderLock() {
    if (!m_Held) return;
    HeldFolders& table = Table();
    std::lock_guard guard(table.mutex);
    const std::string key = m_Held->folder.string();
    // Released under the mutex and before the expired test, so the test shows whether another
    // DataFolderLock still shares the folder. If one does, the entry stays.
    m_Held.reset();
    auto it = table.folders.find(key);
    if (it != table.folders.end() && it->second.expired()) table.folders.erase(it);
}

DataFolderLock::DataFolderLock(DataFolderLock&&) noexcept = default;
DataFolderLock& DataFolderLock::operator=(DataFolderLock&& other) noexcept {
    if (this != &other) {
        // The old lock moves into a local whose destructor releases it under the mutex and clears
        // its table entry. A bare pointer assignment would skip both.
        DataFolderLock gone(std::move(*this));
        m_Held = std::move(other.m_Held);
    }
    return *this;
}

// Needs a lock that has not been moved from, since m_Held is null after a move; the same holds for
// TookOverFrom.
const std::filesystem::path& DataFolderLock::Folder() const { return m_Held->folder; }

const std::optional<DataFolderOwner>& DataFolderLock::TookOverFrom() const { return m_Held->tookOverFrom; }

// Reports who holds the folder without taking it or creating the file. This process's own lock is
// answered from the table, which also covers a Held with no kernel lock. A missing or unopenable
// file gives no holder.
std::optional<DataFolderOwner> DataFolderLock::Holder(const std::filesystem::path& folder) {
    const std::string key = Key(folder);
    {
        HeldFolders& table = Table();
        std::lock_guard guard(table.mutex);
        auto it = table.folders.find(key);
        if (auto held = it != table.folders.end() ? it->second.lock() : nullptr; held && held->owner == ::getpid())
            return DataFolderOwner{long(::getpid()), ProgramName()};
    }
    const std::filesystem::path file = std::filesystem::path(key) / FILE_NAME;
    int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    std::optional<DataFolderOwner> owner;
    // A shared lock conflicts with the owner's exclusive one but not with other probes.
    // EWOULDBLOCK therefore means the folder is held; other failures report no holder.
    if (::flock(fd, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK) owner = ReadOwner(fd);
    else ::flock(fd, LOCK_UN);
    ::close(fd);
    return owner;
}

} // namespace engine
