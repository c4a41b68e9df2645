#pragma once
// The handful of file-system calls the stores make, behind an interface so a
// test can make any one of them fail (full disk, failed fsync, failed rename)
// and check that nothing already saved is lost. Each method is one system
// call and reports its errno as a std::error_code.
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace engine {

class IFileSystem {
public:
    using Handle = int;

    virtual ~IFileSystem() = default;

    // Creates or truncates the file for writing.
    virtual std::error_code OpenForWrite(const std::filesystem::path& file, Handle& handle) = 0;
    // One write call; may write fewer bytes than asked (written says how many).
    virtual std::error_code Write(Handle handle, std::string_view data, std::size_t& written) = 0;
    virtual std::error_code Sync(Handle handle) = 0;
    virtual std::error_code Close(Handle handle) = 0;
    // Atomically replaces `to` when it exists.
    virtual std::error_code Rename(const std::filesystem::path& from,
                                   const std::filesystem::path& to) = 0;
    // Makes renames inside the folder durable.
    virtual std::error_code SyncFolder(const std::filesystem::path& folder) = 0;
    // Whole content; errc::no_such_file_or_directory when the file is missing.
    virtual std::error_code ReadAll(const std::filesystem::path& file, std::string& content) = 0;
    virtual std::error_code Remove(const std::filesystem::path& file) = 0;
    virtual bool Exists(const std::filesystem::path& file) = 0;
};

// The real POSIX calls.
class PosixFileSystem final : public IFileSystem {
public:
    std::error_code OpenForWrite(const std::filesystem::path& file, Handle& handle) override;
    std::error_code Write(Handle handle, std::string_view data, std::size_t& written) override;
    std::error_code Sync(Handle handle) override;
    std::error_code Close(Handle handle) override;
    std::error_code Rename(const std::filesystem::path& from,
                           const std::filesystem::path& to) override;
    std::error_code SyncFolder(const std::filesystem::path& folder) override;
    std::error_code ReadAll(const std::filesystem::path& file, std::string& content) override;
    std::error_code Remove(const std::filesystem::path& file) override;
    bool Exists(const std::filesystem::path& file) override;
};

// The process-wide POSIX file system (stateless, so sharing it is harmless).
IFileSystem& DefaultFileSystem();

} // namespace engine
