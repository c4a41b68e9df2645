// popcorn-author end to end: help, the states rebuild keeping designer
// values, blueprint build and capture, and bad files refused without output.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "support/ChildProcess.h"
#include "support/TempFolder.h"

using namespace testsupport;

#ifdef AUTHOR_BINARY
namespace {

// Runs the real command-line tool as a child process and judges it by its exit code, its two
// output streams and the files it leaves behind. Each test writes JSON into a temporary folder
// with Put, calls Run with the command words, then reads the results back with Slurp. The folder
// and the assets path beneath it are shared by all runs in one test, so a later run sees what an
// earlier one wrote. The tests expect exit code 2 for a command line that is not understood and 1
// for a file that is refused.
struct Result {
    int exit = -1;
    std::string out, err;
};

// A file that cannot be opened reads as an empty string, so a missing output fails at the check or
// JSON parse that uses it, not here.
std::string Slurp(const fs::path& p) {
    std::ifstream in(p);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Parent folders are created first because ofstream will not create them. The temporary stream
// closes at the end of its statement, so the text is on disk before a child process starts.
void Put(const fs::path& p, const std::string& text) {
    fs::create_directories(p.parent_path());
    std::ofstream(p) << text;
}

struct AuthorTool : ::testing::Test {
    TempFolder folder{"popcorn-author"};
    // Must stay below folder: members are initialised in declaration order and this one reads
    // folder.Path().
    fs::path assets = folder.Path() / "assets";

    Result Run(std::vector<std::string> args) {
        // The binary goes first as the child's argv[0], and --assets comes before the command
        // words.
        args.insert(args.begin(), {AUTHOR_BINARY, "--assets", assets.string()});
        fs::path out = folder.Path() / "out.txt", err = folder.Path() / "err.txt";
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // Descriptors 1 and 2 are redirected in the child only. O_TRUNC matters because a test may
        // call Run twice with the same files, and the second result must not hold leftovers of the
        // first.
        posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        // Under AddressSanitizer a leak report at exit would alter the exit code and stderr that
        // the tests compare, so leak detection is off for the child.
        auto env = EnvironmentWith({{"ASAN_OPTIONS", "detect_leaks=0"}});
        auto pid = Spawn(args, env, &actions);
        posix_spawn_file_actions_destroy(&actions);
        Result r;
        // -2 marks a child that never started, apart from the tool's own codes and from the -1
        // default.
        r.exit = pid ? WaitFor(*pid, std::chrono::seconds(120)) : -2;
        r.out = Slurp(out);
        r.err = Slurp(err);
        return r;
    }
};

TEST_F(AuthorTool, HelpForTheProgramAndEachCommand) {
    for (auto args : std::vector<std::vector<std::string>>{{"--help"}, {"states", "--help"}, {"states", "rebuild", "--help"},
                                                           {"blueprint", "--help"}, {"blueprint", "build", "--help"}}) {
        Result r = Run(args);
        EXPECT_EQ(r.exit, 0) << args.back();
        EXPECT_NE(r.out.find("usage: popcorn-author"), std::string::npos) << r.out;
    }
    EXPECT_EQ(Run({"frobnicate"}).exit, 2);
    Result unknown = Run({"states", "rebuild", "NoSuchHost"});
    EXPECT_EQ(unknown.exit, 2);
    EXPECT_NE(unknown.err.find("SandboxCarrier"), std::string::npos) << "lists the hosts it knows";
}

TEST_F(AuthorTool, StatesRebuildKeepsDesignerValuesAndDropsVanishedStates) {
    fs::path file = assets / "Zimra/States/SandboxCarrier/SandboxCarrier_StateConfigSO.json";
    // One state the rebuild knows, carrying a designer value of 0.5, and one it does not, which
    // must be dropped by name in the summary.
    Put(file, R"({"StatesList": [
        {"StateName": "Popcorn.Sandbox.SandboxMovingWithItems", "State": {"m_SpeedFactor": 0.5}},
        {"StateName": "Popcorn.Sandbox.SandboxSwimming", "State": {}}
    ]})");
    Result r = Run({"states", "rebuild", "SandboxCarrier"});
    ASSERT_EQ(r.exit, 0) << r.err;
    EXPECT_NE(r.out.find("1 state kept, 1 added, dropped: Popcorn.Sandbox.SandboxSwimming"), std::string::npos) << r.out;
    auto json = nlohmann::json::parse(Slurp(file));
    ASSERT_EQ(json["StatesList"].size(), 2u);
    // The rebuilt list has its own order: the added state comes first with the default 1.0, and
    // the kept one moves from index 0 to index 1 with its 0.5.
    EXPECT_EQ(json["StatesList"][0]["StateName"], "Popcorn.Sandbox.SandboxMovingWithoutItems");
    EXPECT_EQ(json["StatesList"][0]["State"]["m_SpeedFactor"], 1.0);
    EXPECT_EQ(json["StatesList"][1]["State"]["m_SpeedFactor"], 0.5);
    EXPECT_FALSE(fs::exists(file.string() + ".bak")) << "no backup left beside a repository asset";

    // A wrong value: refused, named, and the file left as it was.
    const std::string bad = R"({"StatesList": [{"StateName": "Popcorn.Sandbox.SandboxMovingWithItems", "State": {"m_SpeedFactor": "fast"}}]})";
    Put(file, bad);
    r = Run({"states", "rebuild", "SandboxCarrier"});
    EXPECT_EQ(r.exit, 1);
    EXPECT_NE(r.err.find("SandboxCarrier_StateConfigSO.json: StatesList[0].State.m_SpeedFactor"), std::string::npos)
        << r.err;
    // Compares the whole text, so even rewriting the same JSON with other spacing would fail.
    EXPECT_EQ(Slurp(file), bad);
}

TEST_F(AuthorTool, BlueprintBuildThenCaptureAnEditedFragment) {
    fs::path blueprint = folder.Path() / "spots.json";
    // Both entries name the same placeholder, so both crates take the one prefab. Only the second
    // has a rotation, -30 about y, which is index 1 in the check below.
    Put(blueprint, R"({"PlaceHolderConfigs": [{"Placeholder": "Placeholder1", "Prefab": "SandboxCrate"}],
        "BlueprintConfigs": [{"Placeholder": "Placeholder1", "LocalPostion": [1, 0, 2]},
                             {"Placeholder": "Placeholder1", "LocalPostion": [3, 0, 4], "LocalRotation": [0, -30, 0]}]})");
    Result r = Run({"blueprint", "build", blueprint.string()});
    ASSERT_EQ(r.exit, 0) << r.err;
    // The output path is derived from the input: spots.json gives spots.fragment.json beside it,
    // and capture is given the blueprint's path, not the fragment's.
    fs::path fragment = folder.Path() / "spots.fragment.json";
    auto node = nlohmann::json::parse(Slurp(fragment));
    EXPECT_EQ(node["name"], "BlueprintObject");
    ASSERT_EQ(node["children"].size(), 2u);
    EXPECT_EQ(node["children"][1]["template"], "SandboxCrate");
    EXPECT_EQ(node["children"][1]["localRotation"][1], -30.0);

    // The designer moves one crate and drops the other.
    node["children"][0]["localPosition"] = {5, 0, -1};
    // An inactive child counts as removed, so capture writes one BlueprintConfigs entry where
    // there were two.
    node["children"][1]["active"] = false;
    Put(fragment, node.dump(2));
    r = Run({"blueprint", "capture", blueprint.string()});
    ASSERT_EQ(r.exit, 0) << r.err;
    auto captured = nlohmann::json::parse(Slurp(blueprint));
    EXPECT_EQ(captured["PlaceHolderConfigs"][0]["Prefab"], "SandboxCrate");
    ASSERT_EQ(captured["BlueprintConfigs"].size(), 1u);
    EXPECT_EQ(captured["BlueprintConfigs"][0]["LocalPostion"], nlohmann::json({5.0, 0.0, -1.0}));
}

TEST_F(AuthorTool, BadBlueprintFilesAreNamedAndWriteNothing) {
    fs::path blueprint = folder.Path() / "broken.json";
    Put(blueprint, R"({"PlaceHolderConfigs": [{"Placeholder": "Placeholder1", "Prefab": "NoSuchTemplate"}]})");
    Result r = Run({"blueprint", "build", blueprint.string()});
    EXPECT_EQ(r.exit, 1);
    EXPECT_NE(r.err.find("broken.json: PlaceHolderConfigs[0].Prefab"), std::string::npos) << r.err;
    EXPECT_FALSE(fs::exists(folder.Path() / "broken.fragment.json"));

    // A fragment that does not parse leaves the blueprint untouched.
    const std::string good = R"({"PlaceHolderConfigs": [{"Placeholder": "Placeholder1", "Prefab": "SandboxCrate"}]})";
    Put(blueprint, good);
    // This is well-formed JSON, but the position has two numbers instead of three, so the error
    // can point at children[0].
    Put(folder.Path() / "broken.fragment.json", R"({"name": "BlueprintObject", "children": [{"localPosition": [1, 2]}]})");
    r = Run({"blueprint", "capture", blueprint.string()});
    EXPECT_EQ(r.exit, 1);
    EXPECT_NE(r.err.find("broken.fragment.json: children[0]"), std::string::npos) << r.err;
    EXPECT_EQ(Slurp(blueprint), good);
}

} // namespace
#endif
