/*
 * Starts child programs for tests and gives a test a private X server. A caller builds an
 * environment with EnvironmentWith, starts the program with Spawn and hands the pid to WaitFor,
 * which collects the exit status and kills the child when time runs out. VirtualDisplay builds on
 * these three: it starts Xvfb, waits for its report on a pipe and stops it in the destructor. A
 * pid from Spawn must be waited for, or the ended child stays behind as a zombie.
 */
#pragma once
// Test support: child processes and an Xvfb display of the test's own.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace testsupport {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Environment of this process with some variables replaced (or removed when
// the value is null).
inline std::vector<std::string> EnvironmentWith(const std::vector<std::pair<std::string, const char*>>& changes) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        std::string kv = *e;
        bool replaced = false;
        // The "=" belongs to the comparison, so that a change to DISPLAY leaves a variable such as
        // DISPLAY_MODE alone.
        for (auto& [k, v] : changes)
            if (kv.compare(0, k.size() + 1, k + "=") == 0) replaced = true;
        if (!replaced) env.push_back(kv);
    }
    // Adds the new values, also for names that were not set before; for a null value the removal
    // above is all that happens.
    for (auto& [k, v] : changes)
        if (v) env.push_back(k + "=" + v);
    return env;
}

// Needs at least one argument: the first names the program, looked up on PATH when it has no
// slash. Empty when the start fails.
inline std::optional<pid_t> Spawn(const std::vector<std::string>& args, const std::vector<std::string>& env,
                           const posix_spawn_file_actions_t* actions = nullptr) {
    // Both arrays point into the strings of args and env, which outlive the call, and end in the
    // null that posix_spawnp requires.
    std::vector<char*> argv, envp;
    for (auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    for (auto& e : env) envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, argv[0], actions, nullptr, argv.data(), envp.data()) != 0) return std::nullopt;
    return pid;
}

// Waits for a child; -1 if it had to be killed after the timeout.
inline int WaitFor(pid_t pid, std::chrono::seconds timeout) {
    auto until = Clock::now() + timeout;
    int status = 0;
    while (Clock::now() < until) {
        pid_t r = waitpid(pid, &status, WNOHANG);
        // Death by a signal becomes 128 plus its number: SIGTERM (15) gives 143.
        if (r == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
    return -1;
}

// An Xvfb of our own on the first free display from :90 up.
class VirtualDisplay {
public:
    bool Start(std::string& why) {
        for (int n = 90; n < 110; ++n) {
            if (fs::exists("/tmp/.X11-unix/X" + std::to_string(n)) || fs::exists("/tmp/.X" + std::to_string(n) + "-lock"))
                continue;
            int fds[2];
            if (pipe(fds) != 0) {
                why = "no pipe";
                return false;
            }
            posix_spawn_file_actions_t actions;
            posix_spawn_file_actions_init(&actions);
            posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
            posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
            posix_spawn_file_actions_addclose(&actions, fds[0]);
            // Xvfb writes the display number to this descriptor once it accepts clients.
            auto pid = Spawn({"Xvfb", ":" + std::to_string(n), "-screen", "0", "720x1280x24", "-nolisten", "tcp",
                              "-displayfd", std::to_string(fds[1])},
                             EnvironmentWith({}), &actions);
            posix_spawn_file_actions_destroy(&actions);
            // The parent must drop its copy of the write end: only then does read return 0 when
            // Xvfb exits early, rather than the loop running to its deadline.
            close(fds[1]);
            if (!pid) {
                close(fds[0]);
                why = "Xvfb is not installed (scripts/deps.sh installs it)";
                return false;
            }
            std::string got;
            pollfd p{fds[0], POLLIN, 0};
            auto until = Clock::now() + std::chrono::seconds(15);
            while (Clock::now() < until && got.find('\n') == std::string::npos) {
                // Waits at most 100 ms at a time so that the deadline above is looked at again.
                if (poll(&p, 1, 100) <= 0) continue;
                char buf[32];
                ssize_t r = read(fds[0], buf, sizeof buf);
                if (r <= 0) break;  // Xvfb gave up (display taken)
                got.append(buf, size_t(r));
            }
            close(fds[0]);
            // The newline ends the number, so a partial write does not count as ready.
            if (got.find('\n') != std::string::npos) {
                m_Pid = *pid;
                m_Display = ":" + std::to_string(n);
                return true;
            }
            kill(*pid, SIGTERM);
            WaitFor(*pid, std::chrono::seconds(5));
        }
        why = "Xvfb could not start on any display from :90 to :109";
        return false;
    }
    ~VirtualDisplay() {
        // Without a started server the pid is -1, and kill(-1) would signal every process this
        // user may signal.
        if (m_Pid > 0) {
            kill(m_Pid, SIGTERM);
            WaitFor(m_Pid, std::chrono::seconds(5));
        }
    }
    const std::string& Name() const { return m_Display; }

private:
    pid_t m_Pid = -1;
    std::string m_Display;
};

} // namespace testsupport
