// popcorn-author map end to end: build, reset and capture on a small map,
// and bad layout images refused by name (and pixel) with nothing written.
#include <gtest/gtest.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/assets/Image.h"
#include "support/RunCapture.h"
#include "support/TempFolder.h"

using namespace testsupport;

#ifdef AUTHOR_BINARY
namespace {

// Gives each test a temporary folder with an assets tree holding one layout image and one map. The
// folder is declared first because the paths after it are derived from it, and members are
// initialised in order of declaration.
struct MapCommand : ::testing::Test {
    TempFolder folder{"popcorn-map"};
    fs::path assets = folder.Path() / "assets";
    fs::path map = assets / "worldmap" / "test.json";
    fs::path fragment = assets / "worldmap" / "test.fragment.json";

    MapCommand() {
        fs::create_directories(map.parent_path());
        // 3 x 2 of sand; group 0 = tiles 2 and 3 after tile 0.
        engine::Image(3, 2, {240, 200, 80, 255}).SavePng(assets / "worldmap" / "test.png");
        // The colour #F0C850FF is the image's {240, 200, 80, 255} in hex, so every pixel finds its
        // tile kind.
        std::ofstream(map) << R"({"MapTexture": "worldmap/test.png", "Spacing": 4,
            "UnlockUIPrefab": "WorldPriceTag", "MapTileUnlockTriggerPrefab": "WorldPaySpot",
            "BoundaryObject": "WorldWall",
            "ColorSettings": [{"Color": "#F0C850FF", "PlaceholderTile": "WorldTile", "DisplayPrefab": "WorldFloorSand"}],
            "TileUnlockSettings": [{"TileNumbers": [2, 3], "Cost": 12, "DependentTile": 0}],
            "TileToBeAvailableAtStart": [0]})";
    }
    RunResult Run(std::vector<std::string> args) {
        // Puts the program, the assets option and the map command in front, so a test passes just
        // what follows: {"build", path} becomes "--assets <dir> map build <path>".
        args.insert(args.begin(), {AUTHOR_BINARY, "--assets", assets.string(), "map"});
        return RunCapturing(args, folder.Path());
    }
    static nlohmann::json Json(const fs::path& p) { return nlohmann::json::parse(ReadWhole(p)); }
};

TEST_F(MapCommand, BuildResetAndCaptureWorkOnTheFragment) {
    RunResult help = Run({"--help"});
    EXPECT_EQ(help.exit, 0);
    EXPECT_NE(help.out.find("at most 64x64 pixels"), std::string::npos);

    RunResult built = Run({"build", map.string()});
    ASSERT_EQ(built.exit, 0) << built.err;
    EXPECT_NE(built.out.find("6 tiles, 1 group, 0 zone items"), std::string::npos) << built.out;
    // Without --out the result lands beside the map, as test.fragment.json for test.json.
    nlohmann::json f = Json(fragment);
    EXPECT_EQ(f["TilesParent"]["name"], "TilesParent");
    ASSERT_EQ(f["Tiles"].size(), 6u);
    // Tile 2 leads the group that depends on tile 0, and tile 0 is available at the start, so the
    // group is for sale at once.
    EXPECT_EQ(f["Tiles"][2]["State"], "AVAILABLE_FOR_UNLOCK") << "built in its start states";
    EXPECT_EQ(f["Tiles"][0]["State"], "AVAILABLE");
    EXPECT_EQ(f["Groups"][0]["ItemsToUnlock"], nlohmann::json::array({2, 3}));

    // A designer moves the price tag in the fragment and spoils a state; capture
    // takes the placement into the map, reset mends the state.
    auto& lead = f["TilesParent"]["children"][2]["children"];
    // Guards the edit: if no child is called PriceTag0, the test stops here instead of capturing
    // an unmoved tag.
    bool moved = false;
    for (auto& child : lead)
        if (child["name"] == "PriceTag0") child["localPosition"] = {1.5, 2.5, 0}, moved = true;
    ASSERT_TRUE(moved);
    f["Tiles"][2]["State"] = "HIDDEN";
    // The stream is a temporary, so the file is closed at the end of this statement, before
    // capture reads it.
    std::ofstream(fragment) << f.dump(2);
    RunResult captured = Run({"capture", map.string()});
    ASSERT_EQ(captured.exit, 0) << captured.err;
    // The tag's local position has become the group's PosCanvas in the map file.
    EXPECT_EQ(Json(map)["TileUnlockSettings"][0]["PosCanvas"], nlohmann::json::array({1.5, 2.5, 0.0}));
    RunResult reset = Run({"reset", map.string()});
    ASSERT_EQ(reset.exit, 0) << reset.err;
    EXPECT_EQ(Json(fragment)["Tiles"][2]["State"], "AVAILABLE_FOR_UNLOCK");
    // Building again keeps the captured placement.
    ASSERT_EQ(Run({"build", map.string(), "--out", (assets / "again.json").string()}).exit, 0);
    // Compares whole documents: the map with the captured position must give the same fragment as
    // the edited one after its reset.
    EXPECT_EQ(Json(assets / "again.json"), Json(fragment));
}

TEST_F(MapCommand, BadLayoutsAreRefusedByNameAndNothingIsWritten) {
    ASSERT_EQ(Run({"build", map.string()}).exit, 0);
    // Kept as text, so even a rewrite with equal content but other formatting would be noticed.
    const std::string good = ReadWhole(fragment);
    const fs::path png = assets / "worldmap" / "test.png";
    // The cases spoil the same image one after another, each replacing it whole. Removal comes
    // last. In the colour case, {10, 20, 30, 255} is reported in hex as #0A141EFF.
    struct Case {
        std::function<void()> spoil;
        const char* want;
    } cases[] = {
        {[&] { std::ofstream(png) << "not an image"; }, "worldmap/test.png: the layout image is not a PNG file"},
        {[&] { std::ofstream(png, std::ios::trunc); }, "worldmap/test.png: the layout image is empty"},
        {[&] { engine::Image(65, 3, {240, 200, 80, 255}).SavePng(png); }, "65x3 pixels; a map is at most 64x64"},
        {[&] {
             engine::Image img(3, 2, {240, 200, 80, 255});
             img.SetPixel(1, 1, {10, 20, 30, 255});
             img.SavePng(png);
         },
         "worldmap/test.png: pixel (1, 1): colour #0A141EFF has no tile kind"},
        {[&] { fs::remove(png); }, "worldmap/test.png"},
    };
    for (const Case& c : cases) {
        c.spoil();
        RunResult r = Run({"build", map.string()});
        // Faulty content exits with 1; a command line without its map argument exits with 2, as
        // checked at the end.
        EXPECT_EQ(r.exit, 1) << c.want;
        EXPECT_NE(r.err.find(c.want), std::string::npos) << r.err;
        EXPECT_EQ(ReadWhole(fragment), good) << "the old fragment stays: " << c.want;
    }
    RunResult usage = Run({"build"});
    EXPECT_EQ(usage.exit, 2);
}

} // namespace
#endif
