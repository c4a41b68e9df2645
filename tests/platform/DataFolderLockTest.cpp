// One writer per data folder: a second process is refused naming the owner,
// the lock of a process that died is taken over, holders inside one process
// share the lock, and the platform services hold it while they live.
#include "engine/platform/DataFolderLock.h"
#include "engine/platform/PlatformServices.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

namespace engine {
namespace {

std::string Read(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A child process that takes the folder, says so, and dies without
// releasing it (as a crash or a kill would) once told to.
class OtherProcess {
public:
    explicit OtherProcess(const std::filesystem::path& folder) {
        int up[2], down[2];
        if (::pipe(up) != 0 || ::pipe(down) != 0) throw std::runtime_error("pipe");
        m_Pid = ::fork();
        if (m_Pid == 0) {
            ::close(up[0]);
            ::close(down[1]);
            char ok = 'n';
            try {
                static std::optional<DataFolderLock> lock;  // never released: the kernel drops it at exit
                lock.emplace(folder);
                ok = 'y';
            } catch (...) {
            }
            if (::write(up[1], &ok, 1) != 1) ::_exit(3);
            char ignored;
            while (::read(down[0], &ignored, 1) > 0) {
            }
            ::_exit(0);
        }
        ::close(up[1]);
        ::close(down[0]);
        m_Tell = down[1];
        char ok = 'n';
        m_Holds = ::read(up[0], &ok, 1) == 1 && ok == 'y';
        ::close(up[0]);
    }
    ~OtherProcess() { Die(); }
    void Die() {
        if (m_Tell >= 0) ::close(m_Tell);
        m_Tell = -1;
        if (m_Pid > 0) ::waitpid(m_Pid, nullptr, 0);
        m_Pid = -1;
    }
    pid_t Pid() const { return m_Pid; }
    bool Holds() const { return m_Holds; }

private:
    pid_t m_Pid = -1;
    int m_Tell = -1;
    bool m_Holds = false;
};

TEST(DataFolderLock, ASecondProcessIsRefusedNamingTheOwnerAndTheDeadOwnersLockIsTakenOver) {
    testsupport::TempFolder folder("popcorn-lock");
    OtherProcess other(folder.Path());
    ASSERT_TRUE(other.Holds());
    const pid_t owner = other.Pid();
    try {
        DataFolderLock refused(folder.Path());
        FAIL() << "a folder held by another process was taken";
    } catch (const DataFolderInUse& busy) {
        EXPECT_EQ(busy.Owner().pid, owner);
        const std::string text = busy.what();
        EXPECT_NE(text.find("is in use by process " + std::to_string(owner)), std::string::npos) << text;
        EXPECT_NE(text.find(folder.Path().filename().string()), std::string::npos) << text;
    }
    ASSERT_TRUE(DataFolderLock::Holder(folder.Path()));
    EXPECT_EQ(DataFolderLock::Holder(folder.Path())->pid, owner);
    // The platform services refuse too, before reading anything.
    PlatformSettings settings;
    settings.dataFolder = folder.Path();
    settings.audio = "none";
    EXPECT_THROW(PlatformServices services(settings), DataFolderInUse);

    other.Die();  // dies holding it: its name stays in the file
    EXPECT_NE(Read(folder / DataFolderLock::FILE_NAME).find(std::to_string(owner)), std::string::npos);
    EXPECT_FALSE(DataFolderLock::Holder(folder.Path()));
    {
        DataFolderLock taken(folder.Path());
        ASSERT_TRUE(taken.TookOverFrom());
        EXPECT_EQ(taken.TookOverFrom()->pid, owner);
        EXPECT_EQ(Read(folder / DataFolderLock::FILE_NAME).rfind(std::to_string(::getpid()) + " ", 0), 0u);
    }
    // A clean release leaves nothing to take over.
    EXPECT_EQ(Read(folder / DataFolderLock::FILE_NAME), "");
    DataFolderLock again(folder.Path());
    EXPECT_FALSE(again.TookOverFrom());
}

TEST(DataFolderLock, HoldersInOneProcessShareItUntilTheLastLetsGo) {
    testsupport::TempFolder folder("popcorn-lock");
    std::optional<DataFolderLock> first(std::in_place, folder.Path());
    {
        PlatformSettings settings;
        settings.dataFolder = folder.Path() / "." ;  // another spelling of the same folder
        settings.audio = "none";
        PlatformServices services(settings);
        DataFolderLock second(folder.Path());
        first.reset();
        // Still held by the services and the second holder.
        OtherProcess other(folder.Path());
        EXPECT_FALSE(other.Holds());
    }
    OtherProcess other(folder.Path());
    EXPECT_TRUE(other.Holds());
}

} // namespace
} // namespace engine
