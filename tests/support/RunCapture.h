#pragma once
// Runs a program to its end with its output and errors caught in files.
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/ChildProcess.h"

namespace testsupport {

struct RunResult {
    int exit = -1;
    std::string out, err;
};

inline std::string ReadWhole(const fs::path& p) {
    std::ifstream in(p);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// `scratch` is a folder for the two capture files.
inline RunResult RunCapturing(const std::vector<std::string>& args, const fs::path& scratch,
                              std::chrono::seconds timeout = std::chrono::seconds(120)) {
    const fs::path out = scratch / "run-out.txt", err = scratch / "run-err.txt";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    auto env = EnvironmentWith({{"ASAN_OPTIONS", "detect_leaks=0"}});
    auto pid = Spawn(args, env, &actions);
    posix_spawn_file_actions_destroy(&actions);
    RunResult r;
    r.exit = pid ? WaitFor(*pid, timeout) : -2;
    r.out = ReadWhole(out);
    r.err = ReadWhole(err);
    return r;
}

} // namespace testsupport
