/*
 * Wraps the POSIX file calls so that failures come back as error codes and an empty code means
 * success. Replacing a file durably takes them in order: open, write until all bytes are out,
 * sync, close, rename, then sync the folder. The caller owns the handle between OpenForWrite and
 * Close.
 */
#include "engine/platform/FileSystem.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {
namespace {

// Call it straight after the failed call, because any later system call may overwrite errno.
std::error_code LastError() { return {errno, std::generic_category()}; }

} // namespace

std::error_code PosixFileSystem::OpenForWrite(const std::filesystem::path& file, Handle& handle) {
    int fd;
    // A signal can interrupt open before it finishes; that is no real failure, so it is tried
    // again.
    do {
        // Existing content is gone once this succeeds. Mode 0600 lets only the owner read and
        // write a newly created file; an existing file keeps its mode.
        fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) return LastError();
    handle = fd;
    return {};
}

std::error_code PosixFileSystem::Write(Handle handle, std::string_view data, std::size_t& written) {
    ssize_t n;
    do {
        n = ::write(handle, data.data(), data.size());
    } while (n < 0 && errno == EINTR);
    if (n < 0) {
        written = 0;
        return LastError();
    }
    // May be less than data.size(): if 4096 of 10000 bytes went out, the caller has to call again
    // with the remaining 5904.
    written = static_cast<std::size_t>(n);
    return {};
}

std::error_code PosixFileSystem::Sync(Handle handle) {
    if (::fsync(handle) != 0) return LastError();
    return {};
}

std::error_code PosixFileSystem::Close(Handle handle) {
    // No retry on EINTR: on Linux the descriptor is gone either way.
    if (::close(handle) != 0) return LastError();
    return {};
}

std::error_code PosixFileSystem::Rename(const std::filesystem::path& from,
                                        const std::filesystem::path& to) {
    if (::rename(from.c_str(), to.c_str()) != 0) return LastError();
    return {};
}

std::error_code PosixFileSystem::SyncFolder(const std::filesystem::path& folder) {
    // The parent path of a bare file name such as "save.json" is empty, which here means the
    // current folder.
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return LastError();
    std::error_code result;
    // The error is captured before close, which could change errno.
    if (::fsync(fd) != 0) result = LastError();
    ::close(fd);
    return result;
}

std::error_code PosixFileSystem::ReadAll(const std::filesystem::path& file, std::string& content) {
    content.clear();
    int fd;
    do {
        fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) return LastError();
    struct stat info {};
    // Opening a folder read-only succeeds on POSIX, so it has to be recognised here to give a
    // clear error.
    if (::fstat(fd, &info) == 0 && S_ISDIR(info.st_mode)) {
        ::close(fd);
        return std::make_error_code(std::errc::is_a_directory);
    }
    // The size is just a hint to avoid reallocations; the loop reads until end of file, so a file
    // that grows or reports size 0 is still read whole.
    if (info.st_size > 0) content.reserve(static_cast<std::size_t>(info.st_size));
    char buffer[16384];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            std::error_code error = LastError();
            ::close(fd);
            // A read that fails midway must not leave the caller with partial content.
            content.clear();
            return error;
        }
        if (n == 0) break;
        content.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return {};
}

std::error_code PosixFileSystem::Remove(const std::filesystem::path& file) {
    if (::unlink(file.c_str()) != 0) return LastError();
    return {};
}

bool PosixFileSystem::Exists(const std::filesystem::path& file) {
    struct stat info {};
    // lstat does not follow links, so a symbolic link whose target is missing still counts as
    // existing.
    return ::lstat(file.c_str(), &info) == 0;
}

IFileSystem& DefaultFileSystem() {
    static PosixFileSystem fileSystem;
    return fileSystem;
}

} // namespace engine
