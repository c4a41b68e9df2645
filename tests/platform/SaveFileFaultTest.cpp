// A commit that fails at any system call keeps the previous content, in the
// file itself or in its backup.
#include "engine/core/Log.h"
#include "engine/platform/SaveFile.h"

#include "FaultyFileSystem.h"
#include "TestFolder.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

using test::FsCall;

struct Fault {
    const char* name;
    FsCall call;
    int occurrence;
    bool andAfter;
    bool partialWrite;
    // What a fresh launch reads afterwards: 2 = the previous commit, 3 = the
    // failed one (its renames were done; only the folder fsync failed).
    int generationAfter;
};

void PrintTo(const Fault& fault, std::ostream* out) { *out << fault.name; }

class SaveFileFaultTest : public ::testing::TestWithParam<Fault> {};

TEST_P(SaveFileFaultTest, KeepsThePreviousContent) {
    const Fault& fault = GetParam();
    test::TestFolder folder;
    const auto path = folder / "gameData.es3";
    test::FaultyFileSystem fileSystem;

    SaveFile file(path, fileSystem);
    file.ReadFromDisk();
    for (int generation : {1, 2}) {
        file.Save("generation", generation);
        file.Save("padding", std::string(5000, 'x')); // more than one write call
        ASSERT_TRUE(file.Commit());
    }

    fileSystem.FailAt(fault.call, fault.occurrence, fault.andAfter);
    fileSystem.SetPartialWriteBeforeFailure(fault.partialWrite);
    fileSystem.LimitWrites(4096);
    file.Save("generation", 3);
    LogCapture log;
    EXPECT_FALSE(file.Commit());
    EXPECT_TRUE(log.Contains("[error] Could not write " + path.string())) << log.Text();

    // The file or its backup holds the previous commit, whole.
    SaveFile reopened(path);
    reopened.ReadFromDisk();
    EXPECT_EQ(reopened.Load<int>("generation"), fault.generationAfter);
    EXPECT_EQ(reopened.Load<std::string>("padding").size(), 5000u);
    EXPECT_TRUE(folder.EntriesContaining(".tmp").empty());
    EXPECT_TRUE(folder.EntriesContaining("corrupt").empty());

    // Once the disk recovers, the in-memory copy still commits.
    fileSystem.FailAt(FsCall::Open, 1000);
    ASSERT_TRUE(file.Commit());
    SaveFile recovered(path);
    recovered.ReadFromDisk();
    EXPECT_EQ(recovered.Load<int>("generation"), 3);
}

INSTANTIATE_TEST_SUITE_P(
    EverySystemCall, SaveFileFaultTest,
    ::testing::Values(Fault {"Open", FsCall::Open, 1, false, false, 2},
                      Fault {"FirstWrite", FsCall::Write, 1, false, false, 2},
                      Fault {"PartialWriteThenFull", FsCall::Write, 2, false, true, 2},
                      Fault {"Fsync", FsCall::Sync, 1, false, false, 2},
                      Fault {"Close", FsCall::Close, 1, false, false, 2},
                      Fault {"RenameToBackup", FsCall::Rename, 1, false, false, 2},
                      Fault {"RenameOverMain", FsCall::Rename, 2, false, false, 2},
                      // The main name is left empty: the backup serves.
                      Fault {"RenameOverMainAndRestore", FsCall::Rename, 2, true, false, 2},
                      Fault {"FolderFsync", FsCall::SyncFolder, 1, false, false, 3}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AtomicFileTest, RefusesAnEmptyWrite) {
    test::TestFolder folder;
    const auto path = folder / "prefs.json";
    test::WriteText(path, "{\"a\":1}");
    AtomicFile file(path);
    LogCapture log;
    EXPECT_FALSE(file.Write(""));
    EXPECT_EQ(test::ReadText(path), "{\"a\":1}");
    EXPECT_TRUE(log.Contains(path.string())) << log.Text();
}

TEST(AtomicFileTest, KeepsThePreviousGenerationAsBackup) {
    test::TestFolder folder;
    AtomicFile file(folder / "gameData.es3");
    ASSERT_TRUE(file.Write("one"));
    ASSERT_TRUE(file.Write("two"));
    ASSERT_TRUE(file.Write("three"));
    EXPECT_EQ(test::ReadText(folder / "gameData.es3"), "three");
    EXPECT_EQ(test::ReadText(folder / "gameData.es3.bak"), "two");
    EXPECT_EQ(folder.Entries(), (std::vector<std::string> {"gameData.es3", "gameData.es3.bak"}));
}

} // namespace
} // namespace engine
