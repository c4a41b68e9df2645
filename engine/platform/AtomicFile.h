#pragma once
// One small file written whole and atomically, with the previous good
// generation kept beside it as a backup.
//
// Write: the content goes to "<name>.tmp" in the same folder, is flushed and
// fsynced, the current file becomes "<name>.bak", the temp file is renamed
// over "<name>", and the folder is fsynced. A failure at any step leaves the
// previous content in "<name>" or in "<name>.bak"; an empty write is refused.
//
// Read: "<name>" is read and handed to the caller's parser; when it is missing
// or rejected, "<name>.bak" is tried. A file the parser rejects is moved aside
// as "<name>.corrupt-<UTC timestamp>" and the error is logged with its path;
// when neither copy is usable the caller starts from its defaults.
#include "engine/platform/FileSystem.h"

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

class AtomicFile {
public:
    enum class Source { None, Main, Backup };

    // Returns an empty text when the content is acceptable (and keeps what it
    // parsed); otherwise why it is not.
    using Parser = std::function<std::string(const std::string& content)>;

    explicit AtomicFile(std::filesystem::path file, IFileSystem& fileSystem = DefaultFileSystem());

    // Where the content came from; Source::None means "use defaults".
    Source Read(const Parser& parser);

    // False (with the reason logged and kept in LastError) when the new content
    // could not be made durable; what was on disk before is kept. After a
    // failed folder fsync the new content is in place but may not survive a
    // power cut, so that too reports false.
    bool Write(std::string_view content);

    const std::filesystem::path& Path() const { return m_Path; }
    std::filesystem::path BackupPath() const;
    std::filesystem::path TempPath() const;
    const std::string& LastError() const { return m_LastError; }

private:
    bool Fail(std::string_view step, std::error_code error);
    void SetAside(const std::filesystem::path& file, const std::string& reason);

    std::filesystem::path m_Path;
    IFileSystem* m_FileSystem;
    std::string m_LastError;
    // Set when the main file was found damaged and could not be moved aside:
    // it must not be rotated into the backup over a good copy.
    bool m_MainDamaged = false;
};

} // namespace engine
