// Commit of a save file holding 200 records, fsync included, against the floor
// of the same work without our layer: one nlohmann dump, write, fsync, rename.
// The files go to POPCORN_BENCH_DIR, else a folder under the working
// directory (a real disk: /tmp may be a tmpfs where fsync costs nothing).
#include "engine/platform/SaveFile.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <unistd.h>

namespace {

// The record both benchmarks store 200 times. The macro on its last line generates the JSON
// conversion that the floor relies on when it puts a Record straight into its document, so a new
// field must be listed there too or it is left out of the output.
struct ZonePayload {
    int Level = 0;
    int Spent = 0;
    float Progress = 0.0f;
    bool Unlocked = false;
    std::string Name;
    // The floor benchmark spells this same text out by hand as "__type", so a change here has to
    // be made there as well.
    static constexpr std::string_view SAVE_TYPE_TAG = "ZoneManager.Payload";
    NLOHMANN_DEFINE_TYPE_INTRUSIVE(ZonePayload, Level, Spent, Progress, Unlocked, Name)
};

constexpr int RECORDS = 200;

std::filesystem::path BenchFolder(const char* name) {
    const char* root = std::getenv("POPCORN_BENCH_DIR");
    auto folder = std::filesystem::path(root ? root : "popcorn-bench") / name;
    // Each call starts from an empty folder, because the library may call a benchmark function
    // several times while it settles the iteration count. A folder that does not exist yet is no
    // error here.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

void RemoveBenchFolder(const std::filesystem::path& folder) {
    std::filesystem::remove_all(folder);
    std::error_code ignored;
    // The parent can be shared with other files. The error_code overload turns the refusal to
    // delete a folder still in use into an ignored code instead of an exception.
    std::filesystem::remove(folder.parent_path(), ignored); // only when empty
}

// Record(7) gives Level 7, Spent 259, Progress 0.035, Unlocked false (7 % 3 is 1) and the name
// "Zone_7".
ZonePayload Record(int i) { return {i, i * 37, i / 200.0f, i % 3 == 0, "Zone_" + std::to_string(i)}; }

void BM_SaveFileCommit200(benchmark::State& state) {
    const auto folder = BenchFolder("layer");
    engine::SaveFile file(folder / "gameData.es3");
    file.ReadFromDisk();
    for (int i = 0; i < RECORDS; ++i) file.Save("zone" + std::to_string(i), Record(i));
    for (auto _ : state) {
        if (!file.Commit()) state.SkipWithError("commit failed");
    }
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(folder / "gameData.es3"));
    RemoveBenchFolder(folder);
}

void BM_FloorDumpWriteFsyncRename200(benchmark::State& state) {
    const auto folder = BenchFolder("floor");
    nlohmann::json document = nlohmann::json::object();
    // The document is built once, before timing. Each inner pair starts with a string, so nlohmann
    // reads the braces as an object with two keys, not as an array.
    for (int i = 0; i < RECORDS; ++i)
        document["zone" + std::to_string(i)] = {{"__type", "ZoneManager.Payload"}, {"value", Record(i)}};
    const auto temp = folder / "gameData.es3.tmp";
    const auto target = folder / "gameData.es3";
    for (auto _ : state) {
        const std::string text = document.dump();
        int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        // The order matters: the bytes are forced to disk before the rename puts them under the
        // target name. The chain stops at the first step that fails, and a short write counts as a
        // failure.
        if (fd < 0 || ::write(fd, text.data(), text.size()) != static_cast<ssize_t>(text.size()) ||
            ::fsync(fd) != 0 || ::close(fd) != 0 || ::rename(temp.c_str(), target.c_str()) != 0)
            state.SkipWithError("write failed");
    }
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(target));
    RemoveBenchFolder(folder);
}

BENCHMARK(BM_SaveFileCommit200)->Unit(benchmark::kMicrosecond)->MinTime(1.0);
BENCHMARK(BM_FloorDumpWriteFsyncRename200)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

} // namespace

BENCHMARK_MAIN();
