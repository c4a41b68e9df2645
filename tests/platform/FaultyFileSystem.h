#pragma once
// The real file system with one chosen call made to fail, to show that a
// failed write at any step loses nothing already saved.
#include "engine/platform/FileSystem.h"

#include <map>
#include <optional>

namespace engine::test {

enum class FsCall { Open, Write, Sync, Close, Rename, SyncFolder, Read };

class FaultyFileSystem final : public IFileSystem {
public:
    // The `occurrence`-th call of that kind fails (1 = the next one), and so
    // does every later one when `andAfter` is set.
    void FailAt(FsCall call, int occurrence = 1, bool andAfter = false,
                std::errc error = std::errc::no_space_on_device) {
        m_FailCall = call;
        m_FailOccurrence = occurrence;
        m_FailAfter = andAfter;
        m_Error = std::make_error_code(error);
        m_Counts.clear();
    }
    // A failing write first writes half of what it was given, as a full disk does.
    void SetPartialWriteBeforeFailure(bool partial) { m_PartialWrite = partial; }
    // Every write takes at most this many bytes (short writes, no failure).
    void LimitWrites(std::size_t bytes) { m_WriteLimit = bytes; }
    int Count(FsCall call) const {
        auto found = m_Counts.find(call);
        return found == m_Counts.end() ? 0 : found->second;
    }

    std::error_code OpenForWrite(const std::filesystem::path& file, Handle& handle) override {
        if (Fails(FsCall::Open)) return m_Error;
        return m_Real.OpenForWrite(file, handle);
    }
    std::error_code Write(Handle handle, std::string_view data, std::size_t& written) override {
        if (Fails(FsCall::Write)) {
            written = 0;
            if (m_PartialWrite) m_Real.Write(handle, data.substr(0, data.size() / 2), written);
            return m_Error;
        }
        if (m_WriteLimit > 0 && data.size() > m_WriteLimit) data = data.substr(0, m_WriteLimit);
        return m_Real.Write(handle, data, written);
    }
    std::error_code Sync(Handle handle) override {
        if (Fails(FsCall::Sync)) return m_Error;
        return m_Real.Sync(handle);
    }
    std::error_code Close(Handle handle) override {
        if (Fails(FsCall::Close)) {
            m_Real.Close(handle); // the descriptor is gone either way
            return m_Error;
        }
        return m_Real.Close(handle);
    }
    std::error_code Rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
        if (Fails(FsCall::Rename)) return m_Error;
        return m_Real.Rename(from, to);
    }
    std::error_code SyncFolder(const std::filesystem::path& folder) override {
        if (Fails(FsCall::SyncFolder)) return m_Error;
        return m_Real.SyncFolder(folder);
    }
    std::error_code ReadAll(const std::filesystem::path& file, std::string& content) override {
        // Only files that exist fail: a missing one stays missing.
        if (m_Real.Exists(file) && Fails(FsCall::Read)) return m_Error;
        return m_Real.ReadAll(file, content);
    }
    std::error_code Remove(const std::filesystem::path& file) override { return m_Real.Remove(file); }
    bool Exists(const std::filesystem::path& file) override { return m_Real.Exists(file); }

private:
    bool Fails(FsCall call) {
        const int n = ++m_Counts[call];
        if (!m_FailCall || *m_FailCall != call) return false;
        return n == m_FailOccurrence || (m_FailAfter && n > m_FailOccurrence);
    }

    PosixFileSystem m_Real;
    std::optional<FsCall> m_FailCall;
    int m_FailOccurrence = 1;
    bool m_FailAfter = false;
    bool m_PartialWrite = false;
    std::size_t m_WriteLimit = 0;
    std::error_code m_Error;
    std::map<FsCall, int> m_Counts;
};

} // namespace engine::test
