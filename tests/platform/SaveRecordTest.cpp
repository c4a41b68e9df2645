// What the save file and the stored preferences do with content that came
// from outside: a record of the wrong shape is set aside alone (the rest and
// the backup are kept), a file that cannot be read is left alone and named,
// JSON nested too deeply is refused before anything walks it, and two
// processes committing into one folder never share a temporary file.
#include "engine/core/JsonDepth.h"
#include "engine/core/Log.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/SaveFile.h"

#include "FaultyFileSystem.h"
#include "TestFolder.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <functional>
#include <limits>
#include <utility>

namespace engine {
namespace {

struct Progress {
    int Level = 1;
    int Attempt = 1;
    float Speed = 1.0f;
    std::vector<int> Stars;
    static constexpr std::string_view SAVE_TYPE_TAG = "Test.Progress";
    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(Progress, Level, Attempt, Speed, Stars)
    void CheckLimits(SaveLimits& limits) const {
        limits.AtLeast("Level", Level, 1);
        limits.AtLeast("Attempt", Attempt, 1);
    }
};

std::string Entry(const std::string& type, const std::string& value) {
    return R"({"__type": ")" + type + R"(", "value": )" + value + "}";
}

std::string ProgressEntry(const std::string& fields) { return Entry("Test.Progress", "{" + fields + "}"); }

const std::string GOOD_FIELDS = R"("Level": 4, "Attempt": 2, "Speed": 1.5, "Stars": [1, 2])";

std::string DeeplyNested(int depth) { return std::string(size_t(depth), '[') + std::string(size_t(depth), ']'); }

TEST(SaveRecordTest, ADamagedRecordIsSetAsideAloneAndItsDefaultUsed) {
    struct Case {
        const char* name;
        std::string entry;  // what "progress" holds on disk
        const char* named;  // a fragment the warning must contain
    };
    const std::vector<Case> cases = {
        {"a bare number", "5", "malformed"},
        {"null", "null", "malformed"},
        {"another type tag", Entry("int", "5"), "holds a int"},
        {"a number instead of the record", Entry("Test.Progress", "5"), "Test.Progress"},
        {"a null record", Entry("Test.Progress", "null"), "Test.Progress"},
        {"a field missing", ProgressEntry(R"("Level": 4, "Attempt": 2, "Speed": 1.5)"), "\"Stars\" is missing"},
        {"a field of another type", ProgressEntry(R"("Level": "four", "Attempt": 2, "Speed": 1.5, "Stars": [])"), "Level"},
        {"a null field", ProgressEntry(R"("Level": null, "Attempt": 2, "Speed": 1.5, "Stars": [])"), "Level"},
        {"a fraction for a whole number", ProgressEntry(R"("Level": 1.5, "Attempt": 2, "Speed": 1.5, "Stars": [])"),
         "expected a whole number"},
        {"a huge fraction for a whole number",
         ProgressEntry(R"("Level": 1e12, "Attempt": 2, "Speed": 1.5, "Stars": [])"), "expected a whole number"},
        {"true for a number", ProgressEntry(R"("Level": true, "Attempt": 2, "Speed": 1.5, "Stars": [])"), "Level"},
        {"beyond int", ProgressEntry(R"("Level": 3000000000, "Attempt": 2, "Speed": 1.5, "Stars": [])"),
         "out of range of its type"},
        {"below int", ProgressEntry(R"("Level": -3000000000, "Attempt": 2, "Speed": 1.5, "Stars": [])"),
         "out of range of its type"},
        {"beyond float", ProgressEntry(R"("Level": 2, "Attempt": 2, "Speed": 1e300, "Stars": [])"), "Speed"},
        {"a bad list entry", ProgressEntry(R"("Level": 2, "Attempt": 2, "Speed": 1.5, "Stars": [1, "x"])"), "type must be number"},
        {"below its minimum", ProgressEntry(R"("Level": 0, "Attempt": 2, "Speed": 1.5, "Stars": [])"),
         "\"Level\" is 0, below its minimum 1"},
        {"a negative attempt", ProgressEntry(R"("Level": 3, "Attempt": -7, "Speed": 1.5, "Stars": [])"), "Attempt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::TestFolder folder;
        const auto path = folder / "gameData.es3";
        const std::string backup = R"({"progress": )" + ProgressEntry(GOOD_FIELDS) + "}";
        test::WriteText(path, R"({"progress": )" + c.entry + R"(, "coins": {"__type": "int", "value": 8}})");
        test::WriteText(folder / "gameData.es3.bak", backup);

        LogCapture log;
        SaveFile file(path);
        file.ReadFromDisk();
        const Progress read = file.Load("progress", Progress{});
        EXPECT_EQ(read.Level, 1);
        EXPECT_TRUE(read.Stars.empty());
        EXPECT_TRUE(log.Contains("[warning]")) << log.Text();
        EXPECT_TRUE(log.Contains("\"progress\"")) << log.Text();
        EXPECT_TRUE(log.Contains(c.named)) << log.Text();
        EXPECT_TRUE(log.Contains("using its default")) << log.Text();
        EXPECT_FALSE(file.KeyExists("progress"));
        EXPECT_EQ(file.Load("coins", 0), 8);  // the rest of the save is kept

        // The record is kept beside the file, for whoever wants to look.
        const auto aside = folder.EntriesContaining(".corrupt-");
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_NE(test::ReadText(folder / aside[0]).find("\"progress\""), std::string::npos);

        // The commit writes the rest, and the good backup is not replaced by
        // the damaged file.
        file.Save("coins", 9);
        ASSERT_TRUE(file.Commit());
        EXPECT_EQ(test::ReadText(folder / "gameData.es3.bak"), backup);
        log.Clear();
        SaveFile reopened(path);
        reopened.ReadFromDisk();
        EXPECT_EQ(reopened.Load("coins", 0), 9);
        EXPECT_FALSE(reopened.KeyExists("progress"));
        EXPECT_FALSE(log.Contains("[warning]")) << log.Text();
    }
}

TEST(SaveRecordTest, GoodRecordsReadAsTheyAreAndTheRecordsOwnLimitsHold) {
    test::TestFolder folder;
    const auto path = folder / "gameData.es3";
    test::WriteText(path, R"({"a": )" + ProgressEntry(GOOD_FIELDS) + R"(, "b": )" +
                              ProgressEntry(R"("Level": 2147483647, "Attempt": 1, "Speed": 0.1, "Stars": [], "Old": 3)") +
                              R"(, "c": )" + ProgressEntry(R"("Level": 2, "Attempt": 1, "Speed": 5, "Stars": [])") +
                              R"(, "n": {"__type": "long", "value": 9007199254740993}})");
    LogCapture log;
    SaveFile file(path);
    file.ReadFromDisk();
    EXPECT_EQ(file.Load("a", Progress{}).Stars, (std::vector<int>{1, 2}));
    // The top of int, a float written as 0.1, a field the record no longer has.
    EXPECT_EQ(file.Load("b", Progress{}).Level, std::numeric_limits<int>::max());
    EXPECT_EQ(file.Load("b", Progress{}).Speed, 0.1f);
    EXPECT_EQ(file.Load("c", Progress{}).Speed, 5.0f);  // a whole number for a float
    EXPECT_EQ(file.Load("n", std::int64_t(0)), 9007199254740993);
    EXPECT_FALSE(log.Contains("[warning]")) << log.Text();
    EXPECT_TRUE(folder.EntriesContaining(".corrupt-").empty());

    // Load(key) reports the same faults by throwing, and sets nothing aside.
    file.Save("low", Progress{.Level = 0, .Attempt = 1, .Speed = 1.0f, .Stars = {}});
    EXPECT_THROW((void)file.Load<Progress>("low"), SaveFileError);
    EXPECT_TRUE(file.KeyExists("low"));
}

TEST(SaveRecordTest, AFileThatCannotBeReadIsLeftAsItIsAndNamed) {
    struct Case {
        const char* name;
        bool mainIsFolder, backupIsFolder, mainDamaged, ioError;
    };
    const std::vector<Case> cases = {
        {"the main file is a folder", true, false, false, false},
        {"an I/O error on the main file", false, false, false, true},
        {"a damaged main file and a backup that is a folder", false, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::TestFolder folder;
        const auto path = folder / "gameData.es3";
        const std::string content = c.mainDamaged ? "{not json" : R"({"n": {"__type": "int", "value": 3}})";
        if (c.mainIsFolder) std::filesystem::create_directory(path);
        else test::WriteText(path, content);
        if (c.backupIsFolder) std::filesystem::create_directory(folder / "gameData.es3.bak");
        test::FaultyFileSystem fileSystem;
        if (c.ioError) fileSystem.FailAt(test::FsCall::Read, 1, true, std::errc::io_error);

        SaveFile file(path, fileSystem);
        try {
            file.ReadFromDisk();
            ADD_FAILURE() << "no error";
        } catch (const FileReadError& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find("Cannot read " + folder.Path().string()), std::string::npos) << message;
            EXPECT_NE(message.find(c.ioError ? "Input/output error" : "Is a directory"), std::string::npos) << message;
        }
        EXPECT_TRUE(folder.EntriesContaining(".corrupt-").empty());
        if (!c.mainIsFolder) {
            EXPECT_EQ(test::ReadText(path), content);
        }
        EXPECT_FALSE(file.Commit());  // never read: nothing is written over it
    }

    // The stored preferences alike.
    test::TestFolder folder;
    std::filesystem::create_directory(folder / "prefs.json");
    EXPECT_THROW(Preferences prefs(folder.Path()), FileReadError);
    EXPECT_TRUE(std::filesystem::is_directory(folder / "prefs.json"));
}

TEST(SaveRecordTest, DeeplyNestedJsonIsRefusedBeforeAnythingWalksIt) {
    struct Case {
        const char* name;
        std::string text;
        bool refused;
    };
    const std::vector<Case> cases = {
        {"a hundred thousand arrays", DeeplyNested(100000), true},
        {"one level too deep", DeeplyNested(MAX_JSON_DEPTH + 1), true},
        {"objects", std::string(2000, '{'), true},
        {"exactly the limit", DeeplyNested(MAX_JSON_DEPTH), false},
        {"brackets inside a text", "[\"" + std::string(500, '[') + "\\\"[[\"]", false},
        {"not JSON at all", "]]]}}}", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string problem = JsonNestingProblem(c.text);
        EXPECT_EQ(!problem.empty(), c.refused) << problem;
        if (c.refused) {
            EXPECT_NE(problem.find("nested deeper than 64 levels"), std::string::npos) << problem;
        }
    }

    // A save file or preferences nested that deep are damaged: set aside, and
    // play goes on (later starts no longer meet them).
    for (const char* name : {"gameData.es3", "prefs.json"}) {
        SCOPED_TRACE(name);
        test::TestFolder folder;
        test::WriteText(folder / name, R"({"a": )" + DeeplyNested(100000) + "}");
        LogCapture log;
        if (std::string(name) == "prefs.json") {
            Preferences prefs(folder.Path());
            EXPECT_TRUE(prefs.Keys().empty());
        } else {
            SaveFile file(folder / name);
            file.ReadFromDisk();
            EXPECT_TRUE(file.Keys().empty());
        }
        EXPECT_TRUE(log.Contains("nested deeper than")) << log.Text();
        EXPECT_EQ(folder.EntriesContaining(".corrupt-").size(), 1u);
        EXPECT_FALSE(std::filesystem::exists(folder / name));
    }
}

// The real file system, where another writer's whole commit runs while this
// one's content is being flushed: what a second process does at that moment.
class InterleavingFileSystem final : public IFileSystem {
public:
    std::function<void()> duringFirstSync;

    std::error_code OpenForWrite(const std::filesystem::path& f, Handle& h) override { return m_Real.OpenForWrite(f, h); }
    std::error_code Write(Handle h, std::string_view d, std::size_t& w) override { return m_Real.Write(h, d, w); }
    std::error_code Sync(Handle h) override {
        if (auto hook = std::exchange(duringFirstSync, nullptr)) hook();
        return m_Real.Sync(h);
    }
    std::error_code Close(Handle h) override { return m_Real.Close(h); }
    std::error_code Rename(const std::filesystem::path& a, const std::filesystem::path& b) override {
        return m_Real.Rename(a, b);
    }
    std::error_code SyncFolder(const std::filesystem::path& f) override { return m_Real.SyncFolder(f); }
    std::error_code ReadAll(const std::filesystem::path& f, std::string& c) override { return m_Real.ReadAll(f, c); }
    std::error_code Remove(const std::filesystem::path& f) override { return m_Real.Remove(f); }
    bool Exists(const std::filesystem::path& f) override { return m_Real.Exists(f); }

private:
    PosixFileSystem m_Real;
};

TEST(SaveRecordTest, TwoWritersOfOneFolderNeverShareATemporaryFile) {
    const auto first = UniqueTempPath("/x/gameData.es3");
    const auto second = UniqueTempPath("/x/gameData.es3");
    EXPECT_NE(first, second);
    EXPECT_EQ(first.string().rfind("/x/gameData.es3.tmp-" + std::to_string(::getpid()) + "-", 0), 0u) << first;

    // One writer commits while the other is half way through its own commit:
    // with one shared temporary name, the first rename took the other's file
    // and its commit failed with "rename failed".
    for (const char* name : {"gameData.es3", "prefs.json"}) {
        SCOPED_TRACE(name);
        test::TestFolder folder;
        InterleavingFileSystem fileSystem;
        AtomicFile slow(folder / name, fileSystem);
        AtomicFile quick(folder / name);
        bool quickWrote = false;
        fileSystem.duringFirstSync = [&] { quickWrote = quick.Write(R"({"writer": "quick"})"); };
        LogCapture log;
        EXPECT_TRUE(slow.Write(R"({"writer": "slow"})")) << log.Text();
        EXPECT_TRUE(quickWrote) << log.Text();
        EXPECT_EQ(test::ReadText(folder / name), R"({"writer": "slow"})");
        EXPECT_EQ(test::ReadText(folder / (std::string(name) + ".bak")), R"({"writer": "quick"})");
        EXPECT_TRUE(folder.EntriesContaining(".tmp").empty());
    }

    // What a killed writer left is tidied away at the next read; what a live
    // process is writing is not.
    test::TestFolder folder;
    const std::string mine = "gameData.es3.tmp-" + std::to_string(::getpid()) + "-77";
    for (const std::string& name : {std::string("gameData.es3.tmp-999999999-3"), mine, std::string("other.tmp-999999999-1")})
        test::WriteText(folder / name, "{}");
    SaveFile file(folder / "gameData.es3");
    file.ReadFromDisk();
    EXPECT_EQ(folder.EntriesContaining(".tmp"), (std::vector<std::string>{mine, "other.tmp-999999999-1"}));
}

} // namespace
} // namespace engine
