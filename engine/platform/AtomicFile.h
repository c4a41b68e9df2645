#pragma once
// One small file written whole and atomically, with the previous good
// generation kept beside it as a backup.
//
// Write: the content goes to "<name>.tmp-<pid>-<n>" in the same folder (a
// name no other process or write uses; Read removes those of writers that
// were killed), is flushed and fsynced, the current file becomes
// "<name>.bak", the temp file is renamed over "<name>", and the folder is
// fsynced. A failure at any step leaves the
// previous content in "<name>" or in "<name>.bak"; an empty write is refused.
//
// Read: "<name>" is read and handed to the caller's parser; when it is missing
// or rejected, "<name>.bak" is tried. A file the parser rejects is moved aside
// as "<name>.corrupt-<UTC timestamp>" and the error is logged with its path;
// when neither copy is usable the caller starts from its defaults. A copy
// that exists but cannot be read (no permission, an I/O error) is not
// damaged content: Read throws FileReadError and moves nothing.
#include "engine/platform/FileSystem.h"

#include <filesystem>
#include <functional>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>

namespace engine {

// A file that exists but could not be read; names the file and the reason.
class FileReadError : public std::runtime_error {
public:
    FileReadError(const std::filesystem::path& file, std::error_code error);
};

// "<file>.tmp-<pid>-<n>": a temporary name beside the file that no other
// process and no other write of this one uses at the same time.
std::filesystem::path UniqueTempPath(const std::filesystem::path& file);

class AtomicFile {
public:
    enum class Source { None, Main, Backup };

    // Returns an empty text when the content is acceptable (and keeps what it
    // parsed); otherwise why it is not.
    using Parser = std::function<std::string(const std::string& content)>;

    // A copy longer than maxBytes is damaged content, and a longer write is
    // refused (so nothing is written that could not be read back).
    explicit AtomicFile(std::filesystem::path file, IFileSystem& fileSystem = DefaultFileSystem(),
                        std::size_t maxBytes = std::numeric_limits<std::size_t>::max());

    // Where the content came from; Source::None means "use defaults".
    // Throws FileReadError when a copy exists but cannot be read.
    Source Read(const Parser& parser);

    // A part of the content read (a record of it) was found damaged: it is
    // written beside the file as "<name>.corrupt-<UTC timestamp>" and, when
    // it came from the main file, the next Write does not rotate that file
    // over the backup. Returns the path written (empty when it could not be).
    std::filesystem::path SetAsidePart(std::string_view content, const std::string& reason);

    Source LastSource() const { return m_Source; }

    // False (with the reason logged and kept in LastError) when the new content
    // could not be made durable; what was on disk before is kept. After a
    // failed folder fsync the new content is in place but may not survive a
    // power cut, so that too reports false.
    bool Write(std::string_view content);

    const std::filesystem::path& Path() const { return m_Path; }
    std::filesystem::path BackupPath() const;
    const std::string& LastError() const { return m_LastError; }

private:
    bool Fail(std::string_view step, std::error_code error);
    void SetAside(const std::filesystem::path& file, const std::string& reason);
    std::filesystem::path CorruptPath(const std::filesystem::path& file) const;

    // Empty when the content is within maxBytes, else why it is not.
    std::string SizeProblem(std::size_t size) const;

    std::filesystem::path m_Path;
    IFileSystem* m_FileSystem;
    std::size_t m_MaxBytes;
    std::string m_LastError;
    // Set when the main file was found damaged and could not be moved aside:
    // it must not be rotated into the backup over a good copy.
    bool m_MainDamaged = false;
    Source m_Source = Source::None;
};

} // namespace engine
