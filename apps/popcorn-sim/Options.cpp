/*
 * Turns the program's arguments into an Options object and checks them before anything is played.
 * Parse walks the arguments once and checks each value as it meets it, using the small parsers
 * Number, Float and LevelList where the text is numeric. Rules that tie several options together
 * wait until the whole line is read, because options may come in any order. The first error ends
 * the parse with a message, the usage text and code 2, and the Options object is then left partly
 * filled.
 */
#include "Options.h"

#include <charconv>
#include <cstdio>
#include <string_view>

#include "game/sim/LevelRun.h"
#include "zimra/levels/HCLevelConfig.h"

namespace popcornsim {

// Printed to stdout by --help and to stderr after an error in Parse. The defaults named here are
// written by hand, so a change to an initial value in Options needs the same change in this text.
// Parse also accepts --save-writer and --writer-start, which are left out as internal to the kill
// test.
const char* USAGE =
    "usage: popcorn-sim [options]\n"
    "Plays popcorn levels headless at full speed with a bot, and prints one row per level.\n"
    "  --level N|all        level to play (repeatable; ranges like 2-5 and lists like 1,3; default: all)\n"
    "  --bot NAME           idle (never presses), greedy (holds whenever the ladle can dip),\n"
    "                       skilled (dips over oil only, with margin before gates); default skilled\n"
    "  --expect win|lose|any  what every level must end as for exit code 0\n"
    "                       (default: lose for idle, win for the others)\n"
    "  --seed N             seed of the game's random numbers (default 1)\n"
    "  --frame SECONDS      fixed frame length (default 0.02)\n"
    "  --kernels N          kernels in the pan instead of the level's own count\n"
    "  --physics crowd|bullet  kernels on the crowd solver or on Bullet (default: the engine's)\n"
    "  --max-seconds S      simulated seconds before a level counts as a timeout (default 300)\n"
    "  --json               machine-readable output (one JSON object)\n"
    "  --no-progress        no progress line on stderr\n"
    "  --buy-upgrades       between levels, spend the coins on the cheapest affordable\n"
    "                       start-screen upgrade; collect each level's coins (\"No thanks\")\n"
    "  --coins N            with --buy-upgrades: the balance before the first level\n"
    "  --record FILE        record the (single) level played to a replay file\n"
    "  --replay FILE        play a replay back and compare it frame by frame\n"
    "  --soak N             the soak: N levels of each mode of its list (the popcorn levels\n"
    "                       in one session with the saved level flow, upgrades bought and\n"
    "                       coins collected; each forward-stack, runner and drawing level\n"
    "                       in turn; the idle arcade's worlds for --soak-hours), memory\n"
    "                       after each level (simulated minute), and its trend\n"
    "  --soak-mode NAME     only this mode of the soak (repeatable): Game, ForwardStack,\n"
    "                       Runner, DrawingBoard, IdleArcade\n"
    "  --soak-hours H       simulated hours of each timed mode of the soak (default 1)\n"
    "  --kill-test N        kill a simulator playing a session (upgrades and shop items\n"
    "                       bought, stars earned, idle-arcade zones and map tiles paid off,\n"
    "                       each committed) N times inside commits,\n"
    "                       and check after each kill that every saved feature loads with\n"
    "                       its last committed value\n"
    "  --scene NAME         the scene whose bot plays (default Game, the popcorn levels)\n"
    "  --assets DIR         asset folder (default: the one it was built with)\n"
    "  --data-dir DIR       keep the saved progress (the popcorn levels, the soak or\n"
    "                       --scene IdleArcade) in DIR, so a second run goes on where the\n"
    "                       first stopped; one game or simulator at a time may use it\n"
    "                       (default: a fresh temporary folder per run)\n"
    "  --temp-data          with --data-dir: when another process holds DIR, play on a fresh\n"
    "                       temporary folder instead of stopping\n"
    "  --help               show this text\n"
    "exit code: 0 when every level ended as expected (or the replay matched, or the soak or\n"
    "kill test passed), 1 when not, 2 for a bad command line, unreadable input or a data\n"
    "folder in use by another process\n";

namespace {

// Accepts the text only when all of it is one number that fits T, so "3x", " 3", "+3" and an empty
// text fail. A minus sign is read for signed types only: --seed -1 is refused, --writer-start -1
// passes. With "3x" the 3 is already stored in out when false is returned, so callers must drop
// the value on failure.
template <class T>
bool Number(std::string_view text, T& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

// std::stof throws on text that is not a number or does not fit a float, and the catch turns both
// into false. It reports the characters it read in used, so "1.5s" (3 of 4) fails. Unlike Number
// this lets leading blanks, "nan" and "inf" through, so callers must check the range themselves.
bool Float(std::string_view text, float& out) {
    try {
        size_t used = 0;
        out = std::stof(std::string(text), &used);
        return used == text.size();
    } catch (...) {
        return false;
    }
}

// More levels than any list holds; a range beyond it is refused.
constexpr int MAX_LEVEL_ENTRIES = 100000;

// "3", "2-5", "1,3,7-8".
bool LevelList(std::string_view text, std::vector<int>& out) {
    // Takes one comma-separated part per round and appends its levels to out, which keeps the
    // entries of earlier --level options. "1,3,7-8" adds 1, 3, 7 and 8; order and duplicates stay
    // as typed.
    while (!text.empty()) {
        size_t comma = text.find(',');
        std::string_view part = text.substr(0, comma);
        size_t dash = part.find('-');
        int a = 0, b = 0;
        // A part without a dash is a range of one level. A leading dash leaves the first number
        // empty, so "-3" is refused, as are level 0 and a backward range such as "5-2".
        if (dash == std::string_view::npos) {
            if (!Number(part, a) || a < 1) return false;
            b = a;
        } else if (!Number(part.substr(0, dash), a) || !Number(part.substr(dash + 1), b) || a < 1 || b < a) {
            return false;
        }
        // The limit counts the whole list, not just this range: on an empty list "1-100000" passes
        // (99999 is below the limit) and "1-100001" does not. Checking before the loop refuses a
        // huge range before memory is spent on it.
        if (b - a >= MAX_LEVEL_ENTRIES || out.size() + size_t(b - a) >= size_t(MAX_LEVEL_ENTRIES)) return false;
        for (int l = a; l <= b; ++l) out.push_back(l);
        text = comma == std::string_view::npos ? std::string_view{} : text.substr(comma + 1);
    }
    return true;
}

} // namespace

std::string Options::Expectation() const {
    // Empty means --expect was not given, since Parse stores only win, lose or any; the bot's
    // style then decides.
    if (!expect.empty()) return expect;
    return bot == Popcorn::Autopilot::Style::Idle ? "lose" : "win";
}

// Expects o with its initial values, since some of them, such as coins -1 and soak 0, mean "not
// given" in the checks at the end. A repeated option overwrites its earlier value, except --level
// and --soak-mode, which add to their lists.
std::optional<int> Parse(int argc, char** argv, Options& o) {
    auto fail = [](const std::string& why) {
        std::fprintf(stderr, "popcorn-sim: %s\n%s", why.c_str(), USAGE);
        return std::optional<int>(2);
    };
    bool all = false;
    for (int i = 1; i < argc; ++i) {
        std::string_view a = argv[i];
        // Moves i on to the option's value, so an option must call it exactly once. The next
        // argument is taken even when it starts with a dash, which lets "--max-seconds -1" reach
        // its range check; nullopt means the line ended after the option.
        auto value = [&]() -> std::optional<std::string_view> {
            if (i + 1 >= argc) return std::nullopt;
            return std::string_view(argv[++i]);
        };
        if (a == "--help" || a == "-h") {
            std::printf("%s", USAGE);
            return 0;
        } else if (a == "--level" || a == "--levels") {
            auto v = value();
            if (!v) return fail(std::string(a) + " needs a level number, a range or \"all\"");
            // "all" is only noted here and applied after the loop, so it wins over other --level
            // options before or after it.
            if (*v == "all") all = true;
            else if (!LevelList(*v, o.levels)) return fail("bad level \"" + std::string(*v) + "\" (use N, N-M, N,M or all)");
        } else if (a == "--bot") {
            auto v = value();
            auto style = v ? Popcorn::Sim::BotFromName(*v) : std::nullopt;
            if (!style) return fail("--bot needs idle, greedy or skilled");
            o.bot = *style;
        } else if (a == "--expect") {
            auto v = value();
            if (!v || (*v != "win" && *v != "lose" && *v != "any")) return fail("--expect needs win, lose or any");
            o.expect = *v;
        } else if (a == "--seed") {
            auto v = value();
            if (!v || !Number(*v, o.seed)) return fail("--seed needs a whole number");
        } else if (a == "--frame") {
            auto v = value();
            // The comparisons are negated so that "nan", which Float lets through, is refused:
            // both comparisons with it are false.
            if (!v || !Float(*v, o.frameSeconds) || !(o.frameSeconds >= Popcorn::Sim::MIN_FRAME_SECONDS) ||
                !(o.frameSeconds <= Popcorn::Sim::MAX_FRAME_SECONDS))
                return fail("--frame needs seconds from " + std::to_string(Popcorn::Sim::MIN_FRAME_SECONDS) + " to " +
                            std::to_string(Popcorn::Sim::MAX_FRAME_SECONDS));
        } else if (a == "--kernels") {
            auto v = value();
            // 0 is refused because it marks "no --kernels" in Options, which the later check
            // against --soak relies on.
            if (!v || !Number(*v, o.kernels) || o.kernels < 1 || o.kernels > Zimra::Tech::HCLevelConfig::MAX_CORN_COUNT)
                return fail("--kernels needs a count from 1 to " + std::to_string(Zimra::Tech::HCLevelConfig::MAX_CORN_COUNT));
        } else if (a == "--physics") {
            auto v = value();
            if (!v || (*v != "crowd" && *v != "bullet")) return fail("--physics needs crowd or bullet");
            o.crowdSolver = *v == "crowd";
        } else if (a == "--max-seconds") {
            auto v = value();
            if (!v || !Float(*v, o.maxSeconds) || !(o.maxSeconds > 0.0f) || !(o.maxSeconds <= Popcorn::Sim::MAX_LEVEL_SECONDS))
                return fail("--max-seconds needs a positive number of seconds, at most " +
                            std::to_string(int(Popcorn::Sim::MAX_LEVEL_SECONDS)));
            o.maxSecondsGiven = true;
        } else if (a == "--scene") {
            auto v = value();
            if (!v || v->empty()) return fail("--scene needs a scene name");
            o.scene = std::string(*v);
        } else if (a == "--json") {
            o.json = true;
        } else if (a == "--buy-upgrades") {
            o.buyUpgrades = true;
        } else if (a == "--coins") {
            auto v = value();
            // Refusing a negative balance leaves -1 free to mean that --coins was not given.
            if (!v || !Number(*v, o.coins) || o.coins < 0) return fail("--coins needs a balance of 0 or more");
        } else if (a == "--no-progress") {
            o.progress = false;
        } else if (a == "--record") {
            auto v = value();
            if (!v || v->empty()) return fail("--record needs a file name");
            o.record = *v;
        } else if (a == "--replay") {
            auto v = value();
            if (!v || v->empty()) return fail("--replay needs a file name");
            o.replay = *v;
        } else if (a == "--soak") {
            auto v = value();
            if (!v || !Number(*v, o.soak) || o.soak < 1) return fail("--soak needs a positive level count");
        } else if (a == "--soak-mode") {
            auto v = value();
            if (!v || v->empty()) return fail("--soak-mode needs a mode name");
            o.soakModes.emplace_back(*v);
        } else if (a == "--soak-hours") {
            auto v = value();
            if (!v || !Float(*v, o.soakHours) || !(o.soakHours > 0.0f) || !(o.soakHours <= 100.0f))
                return fail("--soak-hours needs a number of hours above 0, at most 100");
        } else if (a == "--kill-test") {
            auto v = value();
            if (!v || !Number(*v, o.killTest) || o.killTest < 1) return fail("--kill-test needs a positive count");
        } else if (a == "--save-writer") {
            auto v = value();
            if (!v || v->empty()) return fail("--save-writer needs a folder");
            o.saveWriter = *v;
        } else if (a == "--writer-start") {
            auto v = value();
            if (!v || !Number(*v, o.writerStart)) return fail("--writer-start needs a number");
        } else if (a == "--data-dir") {
            auto v = value();
            if (!v || v->empty()) return fail("--data-dir needs a folder");
            o.dataDir = *v;
        } else if (a == "--temp-data") {
            o.tempData = true;
        } else if (a == "--assets") {
            auto v = value();
            if (!v || v->empty()) return fail("--assets needs a folder");
            o.assets = *v;
        } else {
            return fail("unknown option " + std::string(a));
        }
    }
    // An empty list stands for every level, so clearing it also drops levels named beside "all".
    // This must come before the --record check, where "--level all" then counts as 0 levels and is
    // refused outside IdleArcade.
    if (all) o.levels.clear();
    if (o.coins >= 0 && !o.buyUpgrades && o.soak == 0) return fail("--coins needs --buy-upgrades or --soak");
    // The stand plays its saved world, not a level of a list.
    if (!o.record.empty() && o.levels.size() != 1 && o.scene != "IdleArcade") return fail("--record needs exactly one --level");
    if (o.kernels > 0 && o.soak > 0) return fail("--kernels does not apply to --soak");
    // The soak and the popcorn levels run with the scene at its default, Game, so the scene test
    // lets them through; a kill test or a replay is refused with any scene.
    if (!o.dataDir.empty() && (o.killTest > 0 || !o.replay.empty() || (o.scene != "Game" && o.scene != "IdleArcade")))
        return fail("--data-dir applies to the popcorn levels, --soak and --scene IdleArcade only");
    if (o.tempData && o.dataDir.empty()) return fail("--temp-data needs --data-dir");
    return std::nullopt;
}

} // namespace popcornsim
