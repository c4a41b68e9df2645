// One writer per data folder, as two simulators started by hand would meet:
// the second is refused naming the first, the first's progress is kept, a
// second one asked to (--temp-data) plays on a folder of its own, and the
// lock of a simulator that died is taken over.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/platform/DataFolderLock.h"
#include "engine/platform/SaveFile.h"
#include "support/ChildProcess.h"
#include "support/TempFolder.h"
#include "zimra/levels/GameLevelManager.h"

using namespace testsupport;

namespace {

std::string Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A simulator writing its output to a file of its own.
struct Simulator {
    pid_t pid = -1;
    fs::path log;

    Simulator(std::vector<std::string> args, const fs::path& logFile) : log(logFile) {
        args.insert(args.begin(), POPCORN_SIM_BINARY);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        posix_spawn_file_actions_adddup2(&actions, 1, 2);
        if (auto p = Spawn(args, EnvironmentWith({{"POPCORN_STRICT", nullptr}}), &actions)) pid = *p;
        posix_spawn_file_actions_destroy(&actions);
    }
    int Finish(std::chrono::seconds limit = std::chrono::seconds(300)) { return pid > 0 ? WaitFor(pid, limit) : -3; }
    std::string Output() const { return Read(log); }
};

int SavedLevel(const fs::path& data) {
    engine::SaveFile save(data / "gameData.es3");
    save.ReadFromDisk();
    return save.Load<Zimra::Tech::GameLevelManager::Payload>("GameLevelManager_DB_Key", {}).CurrentLevelNumber;
}

TEST(OneWriter, ASecondSimulatorIsRefusedTheFirstKeepsItsProgressAndADeadOnesLockIsTakenOver) {
    TempFolder logs("popcorn-one-writer-logs");
    TempFolder data("popcorn-one-writer");
    const std::string dir = data.Path().string();
    const fs::path lockFile = data / engine::DataFolderLock::FILE_NAME;

    Simulator first({"--data-dir", dir, "--level", "1", "--no-progress"}, logs / "first.log");
    ASSERT_GT(first.pid, 0);
    const std::string owner = std::to_string(first.pid) + " popcorn-sim";
    for (auto until = Clock::now() + std::chrono::seconds(60);
         Read(lockFile).rfind(owner, 0) != 0 && Clock::now() < until;)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    ASSERT_EQ(Read(lockFile).rfind(owner, 0), 0u) << "the first simulator never took the folder: " << first.Output();

    Simulator second({"--data-dir", dir, "--level", "1", "--no-progress"}, logs / "second.log");
    EXPECT_EQ(second.Finish(), 2) << second.Output();
    EXPECT_NE(second.Output().find("the data folder " + dir + " is in use by process " + std::to_string(first.pid) +
                                   " (popcorn-sim)"),
              std::string::npos)
        << second.Output();

    // Asked to, a second one plays on a temporary folder and leaves the first's alone.
    Simulator aside({"--data-dir", dir, "--temp-data", "--level", "1", "--bot", "idle", "--expect", "any",
                     "--max-seconds", "2", "--no-progress"},
                    logs / "aside.log");
    EXPECT_EQ(aside.Finish(), 0) << aside.Output();
    EXPECT_NE(aside.Output().find("playing on the temporary folder"), std::string::npos) << aside.Output();

    ASSERT_EQ(first.Finish(), 0) << first.Output();
    EXPECT_EQ(SavedLevel(data.Path()), 2) << "the first simulator's won level is not in its save";
    EXPECT_EQ(Read(lockFile), "") << "a clean exit leaves the lock file empty";

    // A simulator that died holding the folder (its name left in the file):
    // the next one takes over, says so, and the progress is still there.
    std::ofstream(lockFile, std::ios::trunc) << second.pid << " popcorn-sim\n";
    Simulator third({"--data-dir", dir, "--level", "1", "--bot", "idle", "--expect", "any", "--max-seconds", "2",
                     "--no-progress"},
                    logs / "third.log");
    EXPECT_EQ(third.Finish(), 0) << third.Output();
    EXPECT_NE(third.Output().find("took over the lock of process " + std::to_string(second.pid)), std::string::npos)
        << third.Output();
    EXPECT_EQ(SavedLevel(data.Path()), 2);
}

} // namespace
