/*
 * Replaces a file so that a crash midway leaves a complete copy under the main or the backup name.
 * Write fills and syncs a temporary file, renames the main file to the backup, then renames the
 * temporary file to the main name. Read tries main, then backup, and moves copies it rejects aside
 * under a "corrupt" name. m_MainDamaged links the two: while it is set, Write does not rotate the
 * main file over the backup.
 */
#include "engine/platform/AtomicFile.h"

#include "engine/core/Log.h"

#include <atomic>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <ctime>
#include <fstream>
#include <signal.h>
#include <unistd.h>

namespace engine {
namespace {

// Resolution is one second, so two calls can give the same text; CorruptPath adds a counter for
// that.
std::string UtcStamp() {
    std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc {};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &utc);
    return text;
}

// Appends to the name without a separator: "save.json" with ".bak" becomes "save.json.bak".
std::filesystem::path WithSuffix(const std::filesystem::path& file, std::string_view suffix) {
    std::filesystem::path result = file;
    result += std::string(suffix);
    return result;
}

// Temporary files left by writers of this file that were killed: their
// process is gone. A live process's temporary file is never touched.
void RemoveStaleTemps(const std::filesystem::path& file) {
    const std::string prefix = file.filename().string() + ".tmp-";
    std::error_code error;
    try {
        for (const auto& entry : std::filesystem::directory_iterator(file.parent_path(), error)) {
            const std::string name = entry.path().filename().string();
            if (name.rfind(prefix, 0) != 0) continue;
            long pid = 0;
            const char* begin = name.data() + prefix.size();
            auto [end, ec] = std::from_chars(begin, name.data() + name.size(), pid);
            // For "save.json.tmp-412-3" the parse gives 412 and stops at the dash. Zero and
            // negative numbers must be refused, because kill would take them as process groups.
            if (ec != std::errc() || end == begin || *end != '-' || pid <= 0) continue;
            // Signal 0 only checks for existence. Failing for lack of permission means the process
            // is alive, so only ESRCH allows removal.
            if (::kill(pid_t(pid), 0) != 0 && errno == ESRCH) std::filesystem::remove(entry.path(), error);
        }
    } catch (const std::filesystem::filesystem_error&) {
        // Tidying only: a folder that cannot be listed is no reason not to read.
    }
}

// A missing file is a normal case, which Read handles by going on to the backup.
bool Unreadable(std::error_code error) { return error && error != std::errc::no_such_file_or_directory; }

} // namespace

FileReadError::FileReadError(const std::filesystem::path& file, std::error_code error)
    : std::runtime_error("Cannot read " + file.string() + ": " + error.message() +
                         "; it is left as it is (fix its permissions or the disk and start again)") {}

// The process id separates processes and the counter separates calls within one. RemoveStaleTemps
// parses this format, so change both together. The file stays in the target's folder, which keeps
// the later rename within one file system.
std::filesystem::path UniqueTempPath(const std::filesystem::path& file) {
    static std::atomic<unsigned> counter{0};
    return WithSuffix(file, ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
}

// Only a pointer to the file system is kept, so it must outlive this object.
AtomicFile::AtomicFile(std::filesystem::path file, IFileSystem& fileSystem, std::size_t maxBytes)
    : m_Path(std::move(file)), m_FileSystem(&fileSystem), m_MaxBytes(maxBytes) {}

std::string AtomicFile::SizeProblem(std::size_t size) const {
    if (size <= m_MaxBytes) return {};
    return std::to_string(size) + " bytes, more than the limit of " + std::to_string(m_MaxBytes);
}

std::filesystem::path AtomicFile::BackupPath() const { return WithSuffix(m_Path, ".bak"); }

// The parser returns a problem text, empty meaning accepted. It can run twice, on main and then on
// backup, so it must not keep anything from a rejected first run.
AtomicFile::Source AtomicFile::Read(const Parser& parser) {
    m_MainDamaged = false;
    m_Source = Source::None;
    RemoveStaleTemps(m_Path);
    std::string content;
    std::string mainProblem;
    std::error_code error = m_FileSystem->ReadAll(m_Path, content);
    // Falling through would treat a passing disk or permission error as a missing file and load
    // the older backup.
    if (Unreadable(error)) throw FileReadError(m_Path, error);
    const bool mainMissing = bool(error);
    if (!mainMissing) {
        mainProblem = SizeProblem(content.size());
        if (mainProblem.empty()) mainProblem = parser(content);
        if (mainProblem.empty()) return m_Source = Source::Main;
    }

    const std::filesystem::path backup = BackupPath();
    std::string backupProblem;
    error = m_FileSystem->ReadAll(backup, content);
    // Nothing is moved aside until both copies could at least be read.
    if (Unreadable(error)) throw FileReadError(backup, error);
    const bool backupMissing = bool(error);
    if (!backupMissing) backupProblem = SizeProblem(content.size());
    if (!backupMissing && backupProblem.empty()) backupProblem = parser(content);

    if (!mainMissing) SetAside(m_Path, mainProblem);
    if (!backupMissing && backupProblem.empty()) {
        Log::Warning((mainMissing ? m_Path.string() + " is missing"
                                  : m_Path.string() + " could not be read") +
                     "; loaded the backup " + backup.string());
        return m_Source = Source::Backup;
    }
    if (!backupMissing) SetAside(backup, backupProblem);
    // With neither file present, as on a first start, nothing is logged.
    if (!mainMissing || !backupMissing)
        Log::Error("No readable copy of " + m_Path.string() + "; continuing from defaults");
    return Source::None;
}

std::filesystem::path AtomicFile::CorruptPath(const std::filesystem::path& file) const {
    const std::string base = file.string() + ".corrupt-" + UtcStamp();
    std::filesystem::path target = base;
    // Tries the plain name first, then "-1", "-2" and so on, so an earlier damaged copy is not
    // overwritten.
    for (int n = 1; m_FileSystem->Exists(target); ++n) target = base + "-" + std::to_string(n);
    return target;
}

std::filesystem::path AtomicFile::SetAsidePart(std::string_view content, const std::string& reason) {
    // Set only when the content came from the main file: the next Write then replaces that file
    // and leaves the backup as it is.
    if (m_Source == Source::Main) m_MainDamaged = true;
    const std::filesystem::path target = CorruptPath(m_Path);
    std::ofstream out(target, std::ios::binary | std::ios::trunc);
    out << content;
    // Closing flushes the buffer, so a full disk may show only after it; the test has to follow.
    out.close();
    if (!out) {
        Log::Error("Damaged part of " + m_Path.string() + " (" + reason + ") could not be written to " +
                   target.string());
        return {};
    }
    return target;
}

void AtomicFile::SetAside(const std::filesystem::path& file, const std::string& reason) {
    const std::filesystem::path target = CorruptPath(file);
    std::error_code error = m_FileSystem->Rename(file, target);
    if (error) {
        // The damaged file still has the main name, and rotating it would destroy the backup.
        if (file == m_Path) m_MainDamaged = true;
        Log::Error("Damaged file " + file.string() + " (" + reason +
                   ") could not be moved aside: " + error.message());
        return;
    }
    Log::Error("Damaged file " + file.string() + " (" + reason + ") moved aside to " +
               target.string());
}

bool AtomicFile::Fail(std::string_view step, std::error_code error) {
    m_LastError = std::string(step) + " failed: " + error.message();
    Log::Error("Could not write " + m_Path.string() + ": " + m_LastError +
               "; the previous copy is kept");
    return false;
}

bool AtomicFile::Write(std::string_view content) {
    m_LastError.clear();
    if (content.empty())
        return Fail("empty write", std::make_error_code(std::errc::invalid_argument));
    if (std::string tooLong = SizeProblem(content.size()); !tooLong.empty())
        return Fail("write of " + tooLong, std::make_error_code(std::errc::file_too_large));

    const std::filesystem::path temp = UniqueTempPath(m_Path);
    IFileSystem::Handle handle = -1;
    if (auto error = m_FileSystem->OpenForWrite(temp, handle)) return Fail("open", error);

    // Pass close as false once Close has been called, even if it failed, so the handle is not
    // closed twice.
    auto abandon = [&](std::string_view step, std::error_code error, bool close) {
        if (close) m_FileSystem->Close(handle);
        m_FileSystem->Remove(temp);
        return Fail(step, error);
    };

    std::string_view rest = content;
    while (!rest.empty()) {
        std::size_t written = 0;
        std::error_code error = m_FileSystem->Write(handle, rest, written);
        // No progress without an error would otherwise loop forever.
        if (!error && written == 0) error = std::make_error_code(std::errc::io_error);
        if (error) return abandon("write", error, true);
        // Writes may be partial: if 6 of 10 bytes were taken, the next round offers the remaining
        // 4.
        rest.remove_prefix(written);
    }
    // The data must be on disk before the renames, or a power loss could leave the main name on an
    // incomplete file.
    if (auto error = m_FileSystem->Sync(handle)) return abandon("fsync", error, true);
    if (auto error = m_FileSystem->Close(handle)) return abandon("close", error, false);

    const std::filesystem::path backup = BackupPath();
    bool rotated = false;
    if (!m_MainDamaged && m_FileSystem->Exists(m_Path)) {
        if (auto error = m_FileSystem->Rename(m_Path, backup))
            return abandon("rename to backup", error, false);
        rotated = true;
    }
    // Between the two renames the main name does not exist; a crash there leaves the old content
    // as the backup, which Read loads.
    if (auto error = m_FileSystem->Rename(temp, m_Path)) {
        // Put the old file back so the main name keeps its content; if even
        // that fails, the reader finds it as the backup.
        if (rotated) m_FileSystem->Rename(backup, m_Path);
        return abandon("rename", error, false);
    }
    m_MainDamaged = false;
    // The renames are changes to the folder, so it needs its own sync to make them durable.
    if (auto error = m_FileSystem->SyncFolder(m_Path.parent_path()))
        return Fail("folder fsync", error);
    return true;
}

} // namespace engine
