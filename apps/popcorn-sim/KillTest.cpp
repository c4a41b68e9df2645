#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <random>
#include <signal.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "Soak.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/SaveFile.h"
#include "game/sim/SimSession.h"
#include "zimra/sdk/DBManager.h"
#include "zimra/sdk/SdkPlatform.h"
#include "zimra/sdk/ZimraSDK.h"
#include "zimra/upgrades/UpgradeSystemManager.h"

extern char** environ;

namespace popcornsim {

namespace {

// The record the writer commits: its generation and a filler that depends on
// it, so a torn or mixed file cannot pass for a good one.
struct KillTestPayload {
    int64_t generation = -1;
    std::string filler;
    static constexpr std::string_view SAVE_TYPE_TAG = "popcorn-sim.KillTestPayload";
    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(KillTestPayload, generation, filler)
};

constexpr const char* SAVE_KEY = "SimKillTest";
constexpr const char* PREF_GENERATION = "SimKillTestGeneration";
constexpr const char* PREF_FILLER = "SimKillTestFiller";
constexpr size_t FILLER_BYTES = 48 * 1024;

// The upgrade row's records ride along in every commit, as after a purchase.
using Upgrades = Zimra::Tech::UpgradeSystemManager;
constexpr int UPGRADE_RECORDS = 3;
// Within every shipped upgrade's limit (the lowest is 8).
int UpgradeLevel(int64_t generation, int index) { return int((generation + index) % 9); }

std::string Filler(int64_t generation) {
    std::string s;
    s.reserve(FILLER_BYTES);
    uint64_t x = uint64_t(generation) * 0x9E3779B97F4A7C15ull + 1;
    static const char HEX[] = "0123456789abcdef";
    while (s.size() < FILLER_BYTES) {
        x ^= x << 13;
        x ^= x >> 7;
        x ^= x << 17;
        s.push_back(HEX[x & 15]);
    }
    return s;
}

void Say(const std::string& line) {
    std::string l = line + "\n";
    // One write per line, so a kill never leaves half a line that parses.
    ssize_t ignored = ::write(1, l.data(), l.size());
    (void)ignored;
}

struct Loaded {
    int64_t saveGeneration = -1, prefsGeneration = -1;
    bool saveFillerOk = false, prefsFillerOk = false;
    bool gameRecordKept = false;
    bool upgradesMatch = false;  // the upgrade row's records belong to the same generation
    std::vector<std::string> damaged;  // files set aside as damaged
    std::string error;
};

Loaded Check(const std::filesystem::path& folder) {
    Loaded l;
    try {
        engine::SaveFile save(folder / Zimra::Tech::DBManager::DB_FILE_NAME);
        save.ReadFromDisk();
        KillTestPayload p = save.Load<KillTestPayload>(SAVE_KEY, KillTestPayload{});
        l.saveGeneration = p.generation;
        l.saveFillerOk = p.generation < 0 || p.filler == Filler(p.generation);
        // What the game itself keeps there must survive too.
        l.gameRecordKept = save.KeyExists("GameLevelManager_DB_Key") || save.KeyExists("Dummy");
        l.upgradesMatch = true;
        if (p.generation >= 0)
            for (int i = 0; i < UPGRADE_RECORDS; ++i) {
                auto u = save.Load<Upgrades::Payload>(Upgrades::DBKey(i), Upgrades::Payload{});
                l.upgradesMatch &= u.Level == UpgradeLevel(p.generation, i) && u.Cost == float(p.generation % 100000);
            }
        engine::Preferences prefs(folder);
        l.prefsGeneration = prefs.GetInt(PREF_GENERATION, -1);
        l.prefsFillerOk = l.prefsGeneration < 0 || prefs.GetString(PREF_FILLER) == Filler(l.prefsGeneration);
    } catch (const std::exception& ex) {
        l.error = ex.what();
    }
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().filename().string().find(".corrupt-") != std::string::npos)
            l.damaged.push_back(entry.path().filename().string());
    return l;
}

} // namespace

int RunSaveWriter(const Options& o) {
    Popcorn::Sim::SessionOptions so;
    so.seed = o.seed;
    so.dataFolder = o.saveWriter;
    Popcorn::Sim::SimSession session(so);
    session.LoadGame(1);
    auto* db = Zimra::Tech::ZimraSDK::Instance()->GetManager<Zimra::Tech::DBManager>();
    engine::Preferences& prefs = session.Platform().Prefs();
    for (int64_t gen = o.writerStart;; ++gen) {
        const std::string filler = Filler(gen);
        Say("begin " + std::to_string(gen));
        db->SetPayload(SAVE_KEY, KillTestPayload{gen, filler});
        for (int i = 0; i < UPGRADE_RECORDS; ++i)
            db->SetPayload(Upgrades::DBKey(i), Upgrades::Payload{float(gen % 100000), UpgradeLevel(gen, i)});
        if (!db->CommitDB()) return 1;
        prefs.SetInt(PREF_GENERATION, int(gen));
        prefs.SetString(PREF_FILLER, filler);
        if (!prefs.Save()) return 1;
        Say("done " + std::to_string(gen));
    }
}

int RunKillTest(const Options& o, const char*) {
    Popcorn::Sim::TempFolder folder("popcorn-killtest");
    std::mt19937 rng(uint32_t(o.seed));
    std::uniform_int_distribution<int> delayMs(0, 40);
    int64_t next = 0, lastGood = -1;
    int duringCommit = 0, failures = 0;
    std::printf("kill test: %d kills during commits of a simulator committing the save file and preferences in %s\n", o.killTest,
                folder.Path().c_str());
    // Kills that land between two commits do not count towards the total.
    int kill = 0;
    while (duringCommit < o.killTest && kill < 4 * o.killTest) {
        ++kill;
        int out[2];
        if (::pipe(out) != 0) throw std::runtime_error(std::string("pipe: ") + std::strerror(errno));
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], 1);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        std::string self = "/proc/self/exe";
        std::string dir = folder.Path().string(), start = std::to_string(next), seed = std::to_string(o.seed);
        std::vector<char*> args = {self.data(), const_cast<char*>("--save-writer"), dir.data(),
                                   const_cast<char*>("--writer-start"), start.data(), const_cast<char*>("--seed"),
                                   seed.data(), nullptr};
        pid_t pid = 0;
        if (posix_spawn(&pid, "/proc/self/exe", &actions, nullptr, args.data(), environ) != 0)
            throw std::runtime_error("cannot start the save writer");
        posix_spawn_file_actions_destroy(&actions);
        ::close(out[1]);

        // Wait for its first commit, let it run a random while, then kill it.
        std::string text;
        char buf[4096];
        auto readSome = [&] {
            ssize_t n = ::read(out[0], buf, sizeof buf);
            if (n > 0) text.append(buf, size_t(n));
            return n;
        };
        while (text.find("done ") == std::string::npos)
            if (readSome() <= 0) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(delayMs(rng)));
        ::kill(pid, SIGKILL);
        while (readSome() > 0) {
        }
        ::close(out[0]);
        int status = 0;
        ::waitpid(pid, &status, 0);
        const bool killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;

        // The last generation the writer reported done, and whether it was
        // inside a commit when it died.
        int64_t lastDone = -1;
        bool inCommit = false;
        size_t pos = 0;
        while (pos < text.size()) {
            size_t end = text.find('\n', pos);
            if (end == std::string::npos) break;
            std::string line = text.substr(pos, end - pos);
            if (line.rfind("done ", 0) == 0) {
                lastDone = std::stoll(line.substr(5));
                inCommit = false;
            } else if (line.rfind("begin ", 0) == 0) {
                inCommit = true;
            }
            pos = end + 1;
        }
        if (inCommit) ++duringCommit;

        Loaded l = Check(folder.Path());
        std::string problem;
        auto okGeneration = [&](int64_t g) { return g == lastDone || g == lastDone + 1; };
        if (!killed) problem = "the writer was not killed (it exited by itself)";
        else if (!l.error.empty()) problem = "loading failed: " + l.error;
        else if (!l.damaged.empty()) problem = "a file was found damaged and set aside: " + l.damaged.front();
        else if (lastDone < 0) problem = "the writer never finished a commit";
        else if (!okGeneration(l.saveGeneration) || !l.saveFillerOk)
            problem = "the save file holds generation " + std::to_string(l.saveGeneration) + ", expected " +
                      std::to_string(lastDone) + " or " + std::to_string(lastDone + 1) +
                      (l.saveFillerOk ? "" : " (and its content does not match its generation)");
        else if (!okGeneration(l.prefsGeneration) || !l.prefsFillerOk)
            problem = "the preferences hold generation " + std::to_string(l.prefsGeneration) + ", expected " +
                      std::to_string(lastDone) + " or " + std::to_string(lastDone + 1);
        else if (!l.gameRecordKept)
            problem = "the game's own records are gone from the save file";
        else if (!l.upgradesMatch)
            problem = "the upgrade records do not belong to the save file's generation";
        else if (std::max(l.saveGeneration, l.prefsGeneration) < lastGood)
            problem = "content went back before a generation already loaded";
        if (!problem.empty()) {
            ++failures;
            std::printf("kill %d: FAIL %s\n", kill, problem.c_str());
        } else {
            std::printf("kill %2d: %s; last commit done %lld; loads save %lld, preferences %lld\n", kill,
                        inCommit ? "during a commit" : "between commits", static_cast<long long>(lastDone),
                        static_cast<long long>(l.saveGeneration), static_cast<long long>(l.prefsGeneration));
        }
        std::fflush(stdout);
        lastGood = std::max(l.saveGeneration, l.prefsGeneration);
        next = lastGood + 1;
    }
    std::printf("kill test: %d kills, %d of them inside a commit; %d with a save file or preferences that did not "
                "load as the previous or the new content\n",
                kill, duringCommit, failures);
    return failures == 0 && duringCommit >= o.killTest ? 0 : 1;
}

} // namespace popcornsim
