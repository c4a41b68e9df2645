#pragma once
// What the fuzz targets share.
//
// A target is one file, fuzz/<name>.cpp, defining LLVMFuzzerTestOneInput, and
// one line in fuzz/CMakeLists.txt; its seeds live in fuzz/corpus/<name>/ and
// the crashes found (and fixed) in fuzz/crashes/<name>/. With the fuzz preset
// (clang) it is a libFuzzer program that scripts/fuzz.sh runs; with the
// normal compiler it is a plain program that runs every seed and saved crash
// once (CTest "fuzz_<name>"), so a fixed crash stays fixed.
//
// The rule every target checks: a reader accepts the input or throws its
// documented error, which names the file; any other exception, a crash or a
// sanitizer report is a fault. What was accepted must also write back into
// something the reader accepts again, unchanged.
//
// A new JSON asset type needs only:
//
//     extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
//         Fuzz::ReadAsset<MyConfig>(data, size, "mymode/config.json");
//         return 0;
//     }
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <string_view>

#include "engine/assets/AssetArchive.h"
#include "engine/assets/AssetError.h"
#include "engine/platform/FileSystem.h"

namespace Fuzz {

// Once per process: a quiet log, the shipped assets as the asset root (so
// references to other assets resolve), and a strict engine-free setting.
void Setup();

inline std::string Text(const uint8_t* data, size_t size) {
    return std::string(reinterpret_cast<const char*>(data), size);
}

// Reports what went wrong and aborts, so libFuzzer keeps the input.
[[noreturn]] void Fault(std::string_view what);

// Runs `read`: an exception of type E whose message begins with `file` is the
// reader refusing the input (returns false); any other exception is a fault.
template <class E, class F>
bool Accepts(const std::string& file, F&& read) {
    try {
        read();
        return true;
    } catch (const E& e) {
        if (!std::string_view(e.what()).starts_with(file)) Fault("the error does not name the file: " + std::string(e.what()));
        return false;
    } catch (const std::exception& e) {
        Fault("unexpected " + std::string(typeid(e).name()) + ": " + e.what());
    } catch (...) {
        Fault("an exception that is not a std::exception");
    }
}

// The real file system without fsync: the stores' targets write every input,
// and durability is not what they test.
engine::IFileSystem& UnsyncedFileSystem();

// Runs `step`, which must not throw at all.
void MustNotThrow(std::string_view what, const std::function<void()>& step);

// Reads the text as the asset type T at `file`; an accepted asset is written,
// read again and written again, and both writes must be equal (only written,
// without readBack: for assets whose reading is costly). `use` (when given)
// then runs on the read value, as the game would use it.
template <class T>
void ReadAsset(const uint8_t* data, size_t size, const std::string& file,
               const std::function<void(const T&)>& use = {}, bool readBack = true) {
    Setup();
    const std::string text = Text(data, size);
    T value{};
    if (!Accepts<engine::AssetError>(file, [&] { value = engine::AssetArchive::ReadText<T>(text, file); })) return;
    MustNotThrow("writing back what was read", [&] {
        engine::AssetJson written = engine::AssetArchive::Write(value, file);
        if (!readBack) return;
        T again = engine::AssetArchive::Read<T>(written, file);
        if (engine::AssetArchive::Write(again, file) != written)
            Fault("read, written and read again it writes differently: " + written.dump());
    });
    if (use) use(value);
}

} // namespace Fuzz
