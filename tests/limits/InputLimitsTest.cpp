// The limits on outside input, one table per reader: each case goes just
// past a limit and must be refused with the file, the field and the limit
// named (or, for the stores, set aside with the backup kept).
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "engine/assets/AssetArchive.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/assets/Image.h"
#include "engine/core/Log.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/SaveFile.h"
#include "game/forwardstack/ForwardStackLevel.h"
#include "game/sim/Replay.h"
#include "support/TempFolder.h"
#include "zimra/idlearcade/BlueprintSO.h"
#include "zimra/idlearcade/IdleArcadeLevelConfig.h"
#include "zimra/idlearcade/map/MapObject.h"
#include "zimra/idlearcade/SceneFragment.h"
#include "zimra/levels/HCLevelConfig.h"
#include "zimra/levels/LevelListSO.h"
#include "zimra/levels/NavMeshAsset.h"

using engine::AssetArchive;
using engine::AssetError;

namespace {

// Stands in every asset read as the source name and is compared with AssetError::File(). The text
// comes from memory, so no file of this name has to exist.
constexpr const char* FILE_NAME = "mods/asset.json";

// Builds a JSON array of count equal items, which is how the tables get a list one entry too long.
// Repeat("0", 3) gives [0,0,0] and a count of 0 gives []. The reserve counts one comma per item,
// so the loop appends without growing the string again.
std::string Repeat(const std::string& item, size_t count) {
    std::string list;
    list.reserve((item.size() + 1) * count);
    for (size_t i = 0; i < count; ++i) list += (i ? "," : "") + item;
    return "[" + list + "]";
}

// Drops the parsed asset, since only the error matters. Because T no longer shows in the
// signature, readers of different asset types fit the one function pointer of AssetCase.
template <class T>
void Read(const std::string& text) {
    (void)AssetArchive::ReadText<T>(text, FILE_NAME);
}

// GoogleTest accepts only letters, digits and underscores in the name of a parameterised test, and
// the names within a suite must differ. "save file, read" becomes save_file__read, so two table
// names that differ in punctuation alone would clash.
std::string TestName(std::string name) {
    // The cast below is needed because isalnum is undefined for a negative char.
    for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return name;
}

// --- the JSON asset reader ---------------------------------------------------

struct AssetCase {
    const char* name;
    // A plain function pointer to an instance of Read, which fixes the asset type of the case.
    void (*read)(const std::string&);
    // A function rather than a finished string, so that a text of several megabytes is built when
    // its case runs and not while the table is initialised.
    std::function<std::string()> text;
    // Compared in full. It is empty when the complaint is about the whole text, as in the "text
    // length" case.
    const char* field;    // AssetError::Field()
    // Found anywhere in the problem, so the wording around it may change without breaking the
    // case.
    const char* problem;  // a fragment of AssetError::Problem()
};

using Level = Zimra::Tech::HCLevelConfig;
using FsLevel = Popcorn::ForwardStack::ForwardStackLevel;
using Nav = Zimra::Tech::NavMeshAsset;
using World = Zimra::Tech::IdleArcadeLevelConfig;
using Map = Zimra::Tech::IdleArcade::MapObject;

// The zones of a world: {"Z1": {...}, "Z2": {...}, ...}.
std::string Zones(size_t count) {
    // Keys count from Z1 and all differ. Repeated keys could merge while parsing and leave the
    // dictionary under its limit. A count of 0 gives {}.
    std::string dict;
    for (size_t i = 1; i <= count; ++i) dict += (i > 1 ? "," : "") + std::string(R"("Z)") + std::to_string(i) + R"(": {"Zone": "z"})";
    return "{" + dict + "}";
}

// A world map with `extra` members.
std::string MapWith(const std::string& extra) {
    // Supplies the same base members to each map case, so that the extra member is the one under
    // test. It goes in after a comma; an empty extra adds no comma and leaves the object well
    // formed.
    return R"({"MapTexture": "m.png", "UnlockUIPrefab": "t", "MapTileUnlockTriggerPrefab": "p", "BoundaryObject": "w",
               "ColorSettings": [{"Color": "#F0C850FF", "PlaceholderTile": "a", "DisplayPrefab": "b"}])" +
           (extra.empty() ? "" : ", " + extra) + "}";
}

// To add a case, keep the rest of the text within its limits: the reader reports one error, and a
// second fault could be the one it finds first. Where the field is a path, indices count from 0,
// so Position[1] is the y component of the vector.
const AssetCase ASSET_CASES[] = {
    {"level segments", Read<Level>,
     [] { return R"({"LevelObjectConfigurations": )" + Repeat(R"({"LevelObject": "a"})", 501) + "}"; },
     "LevelObjectConfigurations", "expected at most 500 entries, got 501"},
    {"level segment position", Read<Level>,
     [] { return std::string(R"({"LevelObjectConfigurations": [{"LevelObject": "a", "Position": [0, 20000, 0]}]})"); },
     "LevelObjectConfigurations[0].Position[1]", "value 20000 is out of range, expected -10000..10000"},
    {"fragment scale", Read<Zimra::Tech::SceneFragmentNode>,
     [] { return std::string(R"({"name": "root", "children": [{"name": "n", "localScale": [1, 1, 3e38]}]})"); },
     "children[0].localScale[2]", "is out of range, expected -10000..10000"},
    {"forward-stack nodes over all rows", Read<FsLevel>,
     [] {
         // Neither row passes 500 by itself, but 400 + 101 = 501 does. The case therefore fails if
         // the counts are checked row by row instead of being added up.
         return std::string(R"({"FinishZ": 240, "DistanceBetweenNodes": 0.5, "Nodes": [)"
                            R"({"X": 0, "Z": 1, "Count": 400}, {"X": 0, "Z": 2, "Count": 101}]})");
     },
     "Nodes", "501 nodes, more than the limit of 500"},
    {"forward-stack obstacles", Read<FsLevel>,
     [] { return R"({"FinishZ": 240, "Obstacles": )" + Repeat(R"({"X": 0, "Z": 5})", 501) + "}"; }, "Obstacles",
     "expected at most 500 entries"},
    {"scene-fragment nodes", Read<Zimra::Tech::SceneFragmentNode>,
     [] { return R"({"name": "root", "children": )" + Repeat(R"({"name": "n"})", 10000) + "}"; }, "children",
     "more than 10000 nodes"},
    {"blueprint placements", Read<Zimra::Tech::BlueprintSO>,
     [] { return R"({"BlueprintConfigs": )" + Repeat(R"({"Placeholder": "Placeholder1"})", 1001) + "}"; },
     "BlueprintConfigs", "expected at most 1000 entries"},
    {"navigation grid", Read<Nav>,
     [] { return std::string(R"({"boxes": [{"center": [0, 0, 0], "size": [1000, 1, 10]}]})"); }, "boxes",
     "more than the limit of 4096 a side"},
    {"navigation columns", Read<Nav>,
     [] { return std::string(R"({"boxes": [{"center": [0, 0, 0], "size": [90, 1, 90]}]})"); }, "boxes",
     "voxel columns, more than the limit of 250000"},
    {"navigation raster", Read<Nav>,
     [] {
         // The three boxes lie on the same spot, so together they cover no more ground than one.
         // What goes over is the sum of the columns each piece touches. Sides of 80 keep the case
         // apart from the one above, where 90 by 90 is refused for the columns of the grid itself.
         return R"({"boxes": )" +
                Repeat(R"({"center": [0, 0, 0], "size": [80, 0.2, 80]})", 3) + "}";
     },
     "boxes", "voxel columns between them, more than the limit of 2500000"},
    {"navigation voxel", Read<Nav>,
     [] { return std::string(R"({"settings": {"voxelSize": 1e-6}, "boxes": [{"center": [0, 0, 0], "size": [1, 1, 1]}]})"); },
     "settings.voxelSize", "must be 0 (the default) or at least 0.01"},
    {"navigation agent", Read<Nav>,
     [] { return std::string(R"({"settings": {"agentRadius": 1e30}, "boxes": []})"); }, "settings.agentRadius",
     "expected 0..100"},
    {"world zones", Read<World>, [] { return R"({"ZoneDict": )" + Zones(World::MAX_ZONES + 1) + "}"; }, "ZoneDict",
     "expected at most 150 entries, got 151"},
    {"world zone position", Read<World>,
     [] { return std::string(R"({"ZoneDict": {"Z1": {"Zone": "z", "LocalPostion": [0, 0, -2e4]}}})"); },
     "ZoneDict.Z1.LocalPostion[2]", "out of range, expected -10000..10000"},
    {"world rulesets", Read<World>,
     [] { return R"({"ZoneDict": {"Z1": {"Zone": "z"}}, "Rulesets": )" + Repeat(R"({"Source": "Z1"})", 151) + "}"; },
     "Rulesets", "expected at most 150 entries, got 151"},
    {"world chain", Read<World>,
     [] {
         // The same zone is named 151 times, so repeats count towards the limit too. The
         // dictionary holds a single zone and stays far below its own limit.
         return R"({"ZoneDict": {"Z1": {"Zone": "z"}}, "Rulesets": [{"Source": "Z1", "Destinations": )" +
                Repeat(R"("Z1")", 151) + "}]}";
     },
     "Rulesets[0].Destinations", "expected at most 150 entries, got 151"},
    {"world zone index", Read<World>, [] { return std::string(R"({"m_LastZoneIndex": 2147483647})"); }, "m_LastZoneIndex",
     "expected 1..1000000"},
    {"map spacing", Read<Map>, [] { return MapWith(R"("Spacing": 151)"); }, "Spacing", "expected 0.01..150"},
    {"map colours", Read<Map>,
     [] {
         // Spelled out instead of calling MapWith, whose text already holds a ColorSettings
         // member; adding a second would give the object a duplicate key.
         return R"({"MapTexture": "m.png", "UnlockUIPrefab": "t", "MapTileUnlockTriggerPrefab": "p", "BoundaryObject": "w",
                    "ColorSettings": )" +
                Repeat(R"({"Color": "#F0C850FF", "PlaceholderTile": "a", "DisplayPrefab": "b"})", 31) + "}";
     },
     "ColorSettings", "expected at most 30 entries, got 31"},
    {"map zone items a tile", Read<Map>,
     [] { return MapWith(R"("ZoneSettings": [{"TileNumber": 0, "ZonesConfig": )" + Repeat(R"({"Zone": "z"})", 11) + "}]"); },
     "ZoneSettings[0].ZonesConfig", "expected at most 10 entries, got 11"},
    {"map zone item offset", Read<Map>,
     [] { return MapWith(R"("ZoneSettings": [{"TileNumber": 0, "ZonesConfig": [{"Zone": "z", "PosOffset": [3e38, 0, 0]}]}])"); },
     "ZoneSettings[0].ZonesConfig[0].PosOffset[0]", "out of range, expected -10000..10000"},
    {"map groups", Read<Map>,
     [] { return MapWith(R"("TileUnlockSettings": )" + Repeat(R"({"TileNumbers": [0]})", 4097)); }, "TileUnlockSettings",
     "expected at most 4096 entries, got 4097"},
    {"map group tiles", Read<Map>,
     [] { return MapWith(R"("TileUnlockSettings": [{"TileNumbers": )" + Repeat("0", 4097) + "}]"); },
     "TileUnlockSettings[0].TileNumbers", "expected at most 4096 entries, got 4097"},
    {"map price tag", Read<Map>,
     [] { return MapWith(R"("TileUnlockSettings": [{"TileNumbers": [0], "PosCanvas": [0, 1e5, 0]}])"); },
     "TileUnlockSettings[0].PosCanvas[1]", "out of range, expected -10000..10000"},
    {"map start tiles", Read<Map>, [] { return MapWith(R"("TileToBeAvailableAtStart": )" + Repeat("0", 4097)); },
     "TileToBeAvailableAtStart", "expected at most 4096 entries, got 4097"},
    {"any list", Read<Zimra::Tech::LevelListSO>, [] { return R"({"Levels": )" + Repeat("null", 100001) + "}"; },
     "Levels", "holds 100001 entries, more than the limit of 100000"},
    {"text length", Read<Level>, [] { return "{}" + std::string(AssetArchive::MAX_TEXT_BYTES, ' '); }, "",
     "more than the limit of 4194304"},
};

// GoogleTest finds this by argument type and prints the case name when a test fails. Without it
// the output would be a dump of the bytes of the struct.
void PrintTo(const AssetCase& c, std::ostream* out) { *out << c.name; }

// Needs no state of its own: each row of ASSET_CASES becomes a separate test, so one accepted
// input does not hide the rows after it.
class AssetLimits : public ::testing::TestWithParam<AssetCase> {};

// Passes only if the reader throws AssetError. An exception of another type is not caught here and
// fails the test, so a crash deeper in the parser cannot pass for a refusal.
TEST_P(AssetLimits, AreRefusedNamingTheFileAndTheField) {
    const AssetCase& c = GetParam();
    // The refusals are expected, so log lines below Error are kept off stderr.
    engine::Log::SetStderrLevel(engine::LogLevel::Error);
    try {
        c.read(c.text());
        // Reached only when the read returns normally. FAIL leaves the test at once.
        FAIL() << "accepted";
    } catch (const AssetError& e) {
        EXPECT_EQ(e.File(), FILE_NAME);
        // The full path must match, down to the list index and the vector component, as in
        // TileUnlockSettings[0].PosCanvas[1]. The complete message is printed on a mismatch,
        // because the field alone rarely explains it.
        EXPECT_EQ(e.Field(), c.field) << e.what();
        EXPECT_NE(e.Problem().find(c.problem), std::string::npos) << e.what();
    }
}

// The generated name carries the case, as in
// Table/AssetLimits.AreRefusedNamingTheFileAndTheField/level_segments, so a single row can be
// picked with a test filter.
INSTANTIATE_TEST_SUITE_P(Table, AssetLimits, ::testing::ValuesIn(ASSET_CASES),
                         [](const auto& info) { return TestName(info.param.name); });

// --- files on disk: assets, images, replays, the save file, preferences -------

// Sparse: the size is what counts, and nothing is written.
void Grow(const std::filesystem::path& file, uintmax_t size) {
    // resize_file needs a file that exists, so one byte is written first. Opening also cuts off
    // former content, which the save-file case relies on to spoil a good file. The stream is a
    // temporary and closes at the end of this statement, before the resize.
    std::ofstream(file, std::ios::binary).put('{');
    // The added bytes read as zeros, so beyond the size limit the content is no valid JSON either.
    std::filesystem::resize_file(file, size);
}

void WriteText(const std::filesystem::path& file, const std::string& text) {
    // The temporary stream is flushed and closed when the statement ends, so a reader opened on
    // the next line sees the whole text.
    std::ofstream(file, std::ios::binary) << text;
}

// A PNG whose header claims width x height (the pixels are never reached).
std::vector<uint8_t> PngHeader(uint32_t width, uint32_t height) {
    // The eight signature bytes, then the IHDR chunk: its length 13 as four big-endian bytes, and
    // its type.
    std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    // PNG stores numbers with the high byte first: 4097 is 0x1001 and goes out as 00 00 10 01.
    for (uint32_t v : {width, height})
        for (int shift = 24; shift >= 0; shift -= 8) png.push_back(uint8_t(v >> shift));
    // Five bytes complete the 13 of the chunk and four stand in the place of its CRC, which makes
    // 33 bytes in all. A case can append further chunks directly after them.
    for (uint8_t b : {8, 6, 0, 0, 0, 0, 0, 0, 0}) png.push_back(b);  // depth, RGBA, ..., CRC (unchecked)
    return png;
}

// Turns both outcomes into text for the table. "accepted" matches none of the expected fragments,
// so a read that wrongly succeeds fails its case.
std::string ErrorOf(const std::function<void()>& read) {
    try {
        read();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "accepted";
}

struct FileCase {
    const char* name;
    // Makes the file in the folder and reads it; returns what the reader said.
    std::function<std::string(const std::filesystem::path& folder)> run;
    // If it contains the word "refused", the test compares the whole answer instead of looking for
    // a fragment.
    const char* expected;  // a fragment of that
};

// Two kinds of case share the table. The asset, image and replay readers must throw, and ErrorOf
// returns their message. The save file and the preferences must carry on, so those cases return
// the values that a newly opened store reads from the folder.
const FileCase FILE_CASES[] = {
    {"asset file",
     [](const std::filesystem::path& folder) {
         // One byte over: 16777216 + 1 = 16777217, the size the message must report.
         Grow(folder / "big.json", engine::AssetLibrary::MAX_FILE_BYTES + 1);
         return ErrorOf([&] { engine::AssetLibrary(folder).ReadBytes("big.json"); });
     },
     "big.json: the file has 16777217 bytes, more than the limit of 16777216"},
    {"image side",
     [](const std::filesystem::path&) {
         // Only the width is too large. With a height of 1 the pixel count stays tiny, so a check
         // on the area alone would let this image through.
         return ErrorOf([] { engine::Image::Decode(PngHeader(engine::Image::MAX_SIDE + 1, 1), "sprites/wide.png"); });
     },
     "sprites/wide.png: the image is 4097x1 pixels, more than the limit of 4096 a side"},
    {"image chunk beyond the file",
     [](const std::filesystem::path&) {
         // 64 x 64 passes the limit on the sides, so the decoder goes on to the chunks.
         std::vector<uint8_t> png = PngHeader(64, 64);
         // The length 80 00 00 00 is 2147483648, a value that turns negative in a signed 32-bit
         // integer. Only the bytes 1, 2, 3 follow the chunk type, hence "3 follow".
         png.insert(png.end(), {0x80, 0, 0, 0, 'I', 'D', 'A', 'T', 1, 2, 3});
         return ErrorOf([&] { engine::Image::Decode(png, "sprites/bomb.png"); });
     },
     "sprites/bomb.png: damaged PNG: its IDAT chunk claims 2147483648 bytes, 3 follow"},
    {"image that is not a PNG",
     [](const std::filesystem::path&) {
         // A complete one-pixel image in the PPM format: the three letters are its colour bytes.
         // It is refused for its format and not for damage.
         const std::string ppm = "P6 1 1 255 abc";
         // The decoder gets a pointer into ppm, which has to stay alive until ErrorOf returns.
         return ErrorOf([&] { engine::Image::Decode({reinterpret_cast<const uint8_t*>(ppm.data()), ppm.size()}, "sprites/a.ppm"); });
     },
     "sprites/a.ppm: not a readable image: not a PNG file"},
    {"replay file",
     [](const std::filesystem::path& folder) {
         // 268435456 + 1 bytes. The file is sparse, so the case needs hardly any disk space.
         Grow(folder / "long.replay", Popcorn::Sim::Replay::MAX_FILE_BYTES + 1);
         return ErrorOf([&] { Popcorn::Sim::Replay::Load(folder / "long.replay"); });
     },
     "long.replay: 268435457 bytes, more than the limit of 268435456 for a replay"},
    {"save file, read",
     [](const std::filesystem::path& folder) {
         engine::SaveFile save(folder / "gameData.es3");
         // Nothing is on disk yet, so the store starts out empty.
         save.ReadFromDisk();
         save.Save("Level", 7);
         save.Commit();
         save.Commit();  // the backup holds level 7 too
         // Replaces the main file only; the backup beside it keeps level 7.
         Grow(folder / "gameData.es3", engine::SaveFile::MAX_FILE_BYTES + 1);
         // A second store has nothing in memory, so its answer must come from the disk.
         engine::SaveFile again(folder / "gameData.es3");
         again.ReadFromDisk();
         // The fallback is 0, so "level 0" would show that the backup was not used.
         return "level " + std::to_string(again.Load<int>("Level", 0));
     },
     "level 7"},
    {"save file, commit",
     [](const std::filesystem::path& folder) {
         engine::SaveFile save(folder / "gameData.es3");
         save.ReadFromDisk();
         save.Save("Level", 7);
         // Puts level 7 on disk before the commit that is to be refused.
         save.Commit();
         // The value alone is as long as the whole file may be; its key and the level push the
         // text over the limit.
         save.Save("Notes", std::string(engine::SaveFile::MAX_FILE_BYTES, 'x'));
         // A commit that is too large reports false and does not throw.
         const bool committed = save.Commit();
         engine::SaveFile again(folder / "gameData.es3");
         again.ReadFromDisk();
         // ", notes" is added if any of the oversized value reached the disk, and the exact
         // comparison in the test then fails.
         return std::string(committed ? "committed" : "refused") + ", level " + std::to_string(again.Load<int>("Level", 0)) +
                (again.KeyExists("Notes") ? ", notes" : "");
     },
     "refused, level 7"},
    {"preferences, read",
     [](const std::filesystem::path& folder) {
         // The backup is written by hand, so this case also pins its file name: the main name with
         // .bak added.
         WriteText(folder / "prefs.json.bak", R"({"coins": 12})");
         Grow(folder / "prefs.json", engine::Preferences::MAX_FILE_BYTES + 1);
         // The constructor reads the file, so no separate load call is needed here.
         return "coins " + std::to_string(engine::Preferences(folder).GetInt("coins"));
     },
     "coins 12"},
    {"preferences, number beyond a float",
     [](const std::filesystem::path& folder) {
         // Both numbers are valid JSON and fit a double, but a float ends near 3.4e38. Converted
         // without a check they would become infinite.
         WriteText(folder / "prefs.json", R"({"volume": 1e40, "pitch": -1e39})");
         engine::Preferences prefs(folder);
         // The two fallbacks differ, so the answer shows that each key got its own.
         return "volume " + std::to_string(prefs.GetFloat("volume", 0.5f)) + ", pitch " +
                std::to_string(prefs.GetFloat("pitch", 1.0f));
     },
     "volume 0.500000, pitch 1.000000"},
    {"preferences, save",
     [](const std::filesystem::path& folder) {
         engine::Preferences prefs(folder);
         prefs.SetInt("coins", 12);
         prefs.Save();
         // As with the save file, the text alone fills the limit and the rest of the JSON exceeds
         // it.
         prefs.SetString("notes", std::string(engine::Preferences::MAX_FILE_BYTES, 'x'));
         const bool saved = prefs.Save();
         // Read through a new object: prefs still holds the long note in memory and would not show
         // what the disk kept.
         engine::Preferences again(folder);
         return std::string(saved ? "saved" : "refused") + ", coins " + std::to_string(again.GetInt("coins")) +
                (again.HasKey("notes") ? ", notes" : "");
     },
     "refused, coins 12"},
};

// As for AssetCase: prints the name of the case in place of its bytes.
void PrintTo(const FileCase& c, std::ostream* out) { *out << c.name; }

class FileLimits : public ::testing::TestWithParam<FileCase> {};

// Each case runs in a folder of its own, so files left by one cannot feed the next.
TEST_P(FileLimits, AreRefusedAndKeepWhatWasSaved) {
    engine::Log::SetStderrLevel(engine::LogLevel::Error);
    testsupport::TempFolder folder("popcorn-limits");
    const std::string said = GetParam().run(folder.Path());
    EXPECT_NE(said.find(GetParam().expected), std::string::npos) << said;
    // A fragment is not enough for refusals: "refused, level 7, notes" also contains "refused,
    // level 7", although the oversized value was stored.
    if (std::string(GetParam().expected).find("refused") != std::string::npos) {
        EXPECT_EQ(said, GetParam().expected);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, FileLimits, ::testing::ValuesIn(FILE_CASES),
                         [](const auto& info) { return TestName(info.param.name); });

} // namespace
