/*
 * Gives the targets their one-time setup, their way to fail and a file system without sync.
 * Failure has a single path: MustNotThrow turns an exception into a message for Fault, which
 * prints it and aborts. A step that breaks the rule therefore never returns to its target.
 */
#include "FuzzTarget.h"

#include <cstdio>
#include <cstdlib>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"

namespace Fuzz {

void Setup() {
    static const bool done = [] {
        engine::Log::SetStderrEnabled(false);
        engine::Assets::SetRoot(POPCORN_ASSET_DIR);
        return true;
    }();
    (void)done;
}

void Fault(std::string_view what) {
    // The view need not end in a null character, so its length is passed along with the pointer.
    std::fprintf(stderr, "fuzz target fault: %.*s\n", int(what.size()), what.data());
    std::fflush(stderr);
    std::abort();
}

engine::IFileSystem& UnsyncedFileSystem() {
    class Unsynced final : public engine::IFileSystem {
    public:
        std::error_code OpenForWrite(const std::filesystem::path& f, Handle& h) override { return m_Real.OpenForWrite(f, h); }
        std::error_code Write(Handle h, std::string_view d, std::size_t& n) override { return m_Real.Write(h, d, n); }
        // An empty error code means success, so callers carry on as if the data had been synced.
        std::error_code Sync(Handle) override { return {}; }
        std::error_code Close(Handle h) override { return m_Real.Close(h); }
        std::error_code Rename(const std::filesystem::path& a, const std::filesystem::path& b) override {
            return m_Real.Rename(a, b);
        }
        std::error_code SyncFolder(const std::filesystem::path&) override { return {}; }
        std::error_code ReadAll(const std::filesystem::path& f, std::string& c) override { return m_Real.ReadAll(f, c); }
        std::error_code Remove(const std::filesystem::path& f) override { return m_Real.Remove(f); }
        bool Exists(const std::filesystem::path& f) override { return m_Real.Exists(f); }

    private:
        engine::PosixFileSystem m_Real;
    };
    // Static, so the returned reference stays valid and all callers share one instance.
    static Unsynced fileSystem;
    return fileSystem;
}

void MustNotThrow(std::string_view what, const std::function<void()>& step) {
    try {
        step();
    } catch (const std::exception& e) {
        // The reference is to a polymorphic type, so typeid names the class actually thrown.
        Fault(std::string(what) + " threw " + typeid(e).name() + ": " + e.what());
    } catch (...) {
        Fault(std::string(what) + " threw something that is not a std::exception");
    }
}

} // namespace Fuzz
