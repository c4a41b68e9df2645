/*
 * Tests how AssetArchive turns JSON text into records and back. Each row in a table of broken
 * inputs has to raise an AssetError that names the file, the field's path and the problem. The
 * other tests cover syntax errors, defaults, the accepted spellings of values, logged warnings and
 * a full round trip. Hand-written JSON is read through ReadLevel, whose fixed file name lets the
 * messages be compared exactly.
 */
#include <gtest/gtest.h>

#include <string>

#include "TestRecords.h"
#include "engine/assets/AssetArchive.h"
#include "engine/core/Log.h"

using engine::AssetArchive;
using engine::AssetError;
using testrecords::Currency;
using testrecords::LevelConfig;

namespace {

// No such file is opened: the text is passed in directly, and this is just the name that errors
// and warnings carry.
constexpr const char* FILE_NAME = "levels/level1.json";

LevelConfig ReadLevel(const std::string& text) {
    return AssetArchive::ReadText<LevelConfig>(text, FILE_NAME);
}

// One faulty document and what its error must say. The field has to match in full, the problem
// only in part, so the wording around the fragment may change freely.
struct BrokenCase {
    const char* name;
    const char* json;
    const char* field;    // expected AssetError::Field()
    const char* problem;  // fragment of AssetError::Problem()
};

// Rows that aim at another field still supply "segments", because it is required and its absence
// would be an error of its own. In the expected paths a dot leads to a member, brackets hold a
// list index counted from zero, and a key with a space is quoted in brackets: the third segment's
// key is segments[2].prefabKey. A new row needs a name that stays unique once its punctuation has
// become underscores.
const BrokenCase BROKEN_CASES[] = {
    {"wrong type", R"({"segments": [], "cornCount": "many"})", "cornCount", "expected an integer, got a string"},
    {"fraction for an integer", R"({"segments": [], "cornCount": 2.5})", "cornCount", "got 2.5"},
    {"integer too large for its type", R"({"segments": [], "lane": 300})", "lane", "expected an integer in 0..255"},
    {"negative into unsigned", R"({"segments": [], "lane": -1})", "lane", "got -1"},
    {"missing required field", R"({"cornCount": 3})", "segments", "missing required field (expected a list)"},
    {"missing required field in a list element",
     R"({"segments": [{"prefabKey": "a"}, {"prefabKey": "b"}, {"position": [0, 0, 0]}]})", "segments[2].prefabKey",
     "missing required field (expected a string)"},
    {"below the minimum", R"({"segments": [], "cornCount": 0})", "cornCount", "value 0 is out of range, expected >= 1"},
    {"outside a closed range", R"({"segments": [], "cornPerFrame": 65})", "cornPerFrame", "expected 1..64"},
    {"list element outside its range", R"({"segments": [{"prefabKey": "a", "stops": [0.5, 1.5]}]})",
     "segments[0].stops[1]", "value 1.5 is out of range, expected 0..1"},
    {"empty required text", R"({"segments": [{"prefabKey": ""}]})", "segments[0].prefabKey",
     "expected at least 1 entry, got 0"},
    {"unknown enum name", R"({"segments": [], "reward": "Gold"})", "reward",
     "unknown name \"Gold\", expected one of: Coin, Star"},
    {"enum given as a number", R"({"segments": [], "reward": 1})", "reward", "expected a name (one of: Coin, Star)"},
    {"unknown enum name as a map key", R"({"segments": [], "multipliers": {"Coin": 1, "Ruby": 2}})",
     "multipliers.Ruby", "unknown name \"Ruby\""},
    {"vector of the wrong length", R"({"segments": [{"prefabKey": "a", "position": [1, 2]}]})",
     "segments[0].position", "expected an array of 3 numbers, got an array of 2"},
    {"vector component of the wrong type", R"({"segments": [{"prefabKey": "a", "position": [1, "2", 3]}]})",
     "segments[0].position[1]", "expected a number, got a string"},
    {"zero quaternion", R"({"segments": [{"prefabKey": "a", "rotation": [0, 0, 0, 0]}]})", "segments[0].rotation",
     "zero quaternion"},
    {"colour written as 0..255", R"({"segments": [], "tint": [255, 128, 0]})", "tint[0]",
     "expected a colour channel in 0..1, got 255"},
    {"byte colour out of range", R"({"segments": [], "tileKey": [300, 0, 0]})", "tileKey[0]",
     "expected an integer in 0..255, got 300"},
    {"malformed hex colour", R"({"segments": [], "tint": "#12345"})", "tint", "expected a colour \"#RRGGBB\""},
    {"record given as a list", R"({"segments": [["a"]]})", "segments[0]", "expected an object, got an array"},
    {"map value of the wrong type", R"({"segments": [], "zones": {"shed": {"cost": true}}})", "zones.shed.cost",
     "expected an integer, got a boolean"},
    {"map key that is not a number", R"({"segments": [], "costByLevel": {"one": 10}})", "costByLevel.one",
     "key \"one\" is not an integer"},
    {"parallel-list value of the wrong type",
     R"({"segments": [], "costByLevel": {"keyData": [1, 2], "valueData": [10, "x"]}})", "costByLevel.valueData[1]",
     "expected an integer, got a string"},
    {"map key with spaces is quoted in the path", R"({"segments": [], "zones": {"big shed": {"cost": -5}}})",
     "zones[\"big shed\"].cost", "value -5 is out of range"},
    {"null for a plain field", R"({"segments": [], "heat": null})", "heat", "expected a number, got null"},
    {"sprite without an image", R"({"segments": [], "icon": {"pivot": [0, 0]}})", "icon.image",
     "missing required field"},
    {"sprite with an empty rectangle", R"({"segments": [], "icon": {"image": "a.png", "rect": [0, 0, 0, 4]}})",
     "icon.rect", "width and height must be positive"},
    {"root of the wrong type", R"([1, 2, 3])", "", "expected an object, got an array"},
    {"number beyond a double", R"({"segments": [], "heat": 1e400})", "", "malformed JSON: number overflow parsing '1e400'"},
};

class BrokenJson : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenJson, ErrorNamesFileFieldAndExpectation) {
    const BrokenCase& c = GetParam();
    try {
        ReadLevel(c.json);
        // Reached only if the read succeeds. An exception of another type is not caught here and
        // fails the test as well.
        FAIL() << "no error for " << c.json;
    } catch (const AssetError& e) {
        EXPECT_EQ(e.File(), FILE_NAME);
        EXPECT_EQ(e.Field(), c.field) << e.what();
        EXPECT_NE(e.Problem().find(c.problem), std::string::npos) << e.what();
        std::string message = e.what();
        // Searching backwards from position 0 can match only at the very start, so a result of 0
        // means that the message begins with the file name.
        EXPECT_EQ(message.rfind(FILE_NAME, 0), 0u) << message;
        EXPECT_NE(message.find(c.field), std::string::npos) << message;
    }
}

INSTANTIATE_TEST_SUITE_P(Table, BrokenJson, ::testing::ValuesIn(BROKEN_CASES),
                         [](const auto& info) {
                             // GoogleTest does not accept spaces or punctuation in a parameter's
                             // name, so each such character becomes an underscore: "colour written
                             // as 0..255" turns into "colour_written_as_0__255".
                             std::string name = info.param.name;
                             for (char& ch : name) {
                                 // The cast matters because std::isalnum has undefined behaviour
                                 // for a negative char.
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             }
                             return name;
                         });

TEST(AssetArchive, MalformedJsonNamesTheLine) {
    // The fault is the second comma on the third line. After two spaces the quoted name fills
    // columns 3 to 13, the colon is at 14, the number at 16 and the commas at 17 and 18, which
    // gives the column expected below.
    const std::string text = "{\n  \"segments\": [],\n  \"cornCount\": 3,,\n}\n";
    try {
        ReadLevel(text);
        FAIL();
    } catch (const AssetError& e) {
        EXPECT_EQ(e.File(), FILE_NAME);
        // Broken syntax belongs to no field, so the position is found in the problem text instead.
        EXPECT_TRUE(e.Field().empty());
        EXPECT_NE(e.Problem().find("malformed JSON at line 3, column 18"), std::string::npos) << e.what();
    }
}

// Gives only what is required and compares most of the rest with a freshly made record, so a
// changed default in LevelConfig does not break those checks. The pool name is the exception: it
// is spelled out and has to change along with the default.
TEST(AssetArchive, AbsentOptionalFieldsKeepTheirDefaults) {
    LevelConfig level = ReadLevel(R"({"segments": [{"prefabKey": "Start"}]})");
    LevelConfig defaults;
    EXPECT_EQ(level.cornCount, defaults.cornCount);
    EXPECT_EQ(level.cornPool, "Corn1");
    EXPECT_EQ(level.tint, defaults.tint);
    ASSERT_EQ(level.segments.size(), 1u);
    // glm's constructor takes w first, so this is the identity rotation.
    EXPECT_EQ(level.segments[0].rotation, glm::quat(1, 0, 0, 0));
    EXPECT_FALSE(level.icon.has_value());
}

TEST(AssetArchive, ReadsEveryValueForm) {
    // Uses the less obvious spellings that must be accepted: a whole number written as 3.0 for an
    // integer, colours as hex text in either case, a sprite as a bare path and null for an
    // optional field. In costByLevel the key 4 has no partner and is dropped, while key 1 first
    // gets 10 and then 30.
    LevelConfig level = ReadLevel(R"({
        "cornCount": 3.0,
        "tint": "#FF800080",
        "tileKey": "#00ff0080",
        "reward": "Star",
        "segments": [{"prefabKey": "Turn", "rotation": [0, 0, 0, 2]}],
        "zones": {"shed": {"cost": 10}, "barn": {"cost": 5, "currency": "Star"}, "attic": {"cost": 1}},
        "costByLevel": {"keyData": [1, 2, 1, 4], "valueData": [10, 20, 30]},
        "multipliers": {"Star": 2.5},
        "icon": "ui/coin.png",
        "spawnPoint": null
    })");
    EXPECT_EQ(level.cornCount, 3);
    // The hex digits run red, green, blue, alpha: FF, 80, 00, 80 are 255, 128, 0, 128. This field
    // holds them as fractions of 255, while tileKey below keeps the bytes.
    EXPECT_EQ(level.tint, (testrecords::Rgba{1.0f, 128 / 255.0f, 0.0f, 128 / 255.0f}));
    EXPECT_EQ(level.tileKey, (engine::Color32{0, 255, 0, 128}));
    EXPECT_EQ(level.reward, Currency::Star);
    // The file lists x, y, z, w, so [0, 0, 0, 2] is the identity at twice its length.
    EXPECT_EQ(level.segments[0].rotation, glm::quat(1, 0, 0, 0));  // normalised
    // An object's members arrive in file order.
    ASSERT_EQ(level.zones.size(), 3u);
    EXPECT_EQ(level.zones.entries[0].first, "shed");
    EXPECT_EQ(level.zones.entries[1].first, "barn");
    EXPECT_EQ(level.zones.entries[1].second.currency, Currency::Star);
    EXPECT_EQ(level.zones.entries[2].first, "attic");
    // Parallel lists: pairs up to the shorter list, a later duplicate key wins.
    EXPECT_EQ(level.costByLevel, (std::map<int, int>{{1, 30}, {2, 20}}));
    EXPECT_EQ(level.multipliers.at(Currency::Star), 2.5f);
    ASSERT_TRUE(level.icon.has_value());
    EXPECT_EQ(level.icon->image, "ui/coin.png");
    // A bare path leaves the pivot at the sprite's centre.
    EXPECT_EQ(level.icon->pivot, glm::vec2(0.5f));
}

TEST(AssetArchive, WarnsAboutUnknownFieldsAndUnevenLists) {
    // Has to exist before the read, since it collects what is logged during its lifetime.
    engine::LogCapture log;
    // These faults are only warned about: the read must return without throwing, and its result is
    // not needed. The misspelt names sit at two depths, so that the path is checked inside a list
    // element as well as at the root.
    ReadLevel(R"({"segments": [{"prefabKey": "a", "prefab_key": "b"}], "cornCuont": 5,
                  "costByLevel": {"keyData": [1, 2], "valueData": [10]}})");
    EXPECT_TRUE(log.Contains("levels/level1.json: segments[0].prefab_key: unknown field, ignored")) << log.Text();
    EXPECT_TRUE(log.Contains("levels/level1.json: cornCuont: unknown field, ignored")) << log.Text();
    EXPECT_TRUE(log.Contains("costByLevel: keyData has 2 entries but valueData has 1")) << log.Text();
}

// Fills a record in code, writes it as text, reads that back and compares the whole, so a field
// that is lost or altered on the way shows up as a difference.
TEST(AssetArchive, NestedRecordRoundTrip) {
    LevelConfig level;
    level.cornCount = 512;
    level.cornPerFrame = 4;
    level.cornPool = "Corn2";
    level.heat = 0.1f;
    level.tutorial = true;
    level.lane = 200;
    level.tint = {0.25f, 0.5f, 0.75f, 0.3f};
    level.tileKey = {1, 2, 250, 128};
    level.reward = Currency::Star;
    // The rotation is normalised up front because reading normalises it too; a longer one would
    // come back changed and fail the comparison.
    level.segments.push_back({"Start", {1.5f, -2.0f, 3.25f}, glm::normalize(glm::quat(0.9f, 0.1f, 0.3f, 0.2f)), {0.0, 0.25, 1.0}});
    // An empty list of stops has to survive the trip as well.
    level.segments.push_back({"Finish", {0.0f, 0.0f, 100.0f}, glm::quat(1, 0, 0, 0), {}});
    level.zones.insert_or_assign("zeta", {30, Currency::Star});
    level.zones.insert_or_assign("alpha", {0, Currency::Coin});
    level.costByLevel = {{1, 100}, {5, 250}, {-3, 7}};
    level.multipliers = {{Currency::Coin, 1.0f}, {Currency::Star, 3.5f}};
    level.icon = engine::Sprite{"ui/atlas.png", glm::ivec4(4, 8, 16, 16), {0.0f, 1.0f}};
    level.spawnPoint = glm::vec3(0.1f, 0.2f, 0.3f);

    std::string text = AssetArchive::Write(level).dump(2);
    LevelConfig back = AssetArchive::ReadText<LevelConfig>(text, "roundtrip.json");
    EXPECT_EQ(back, level) << text;

    // Written files follow the declaration order and stay readable by people.
    EXPECT_LT(text.find("\"cornCount\""), text.find("\"segments\""));
    // The float 0.1f must be written as 0.1 and not with the extra digits it gains as a double
    // (0.10000000149). The comma in the searched text makes sure that the number ends there.
    EXPECT_NE(text.find("\"heat\": 0.1,"), std::string::npos) << text;
    EXPECT_NE(text.find("\"reward\": \"Star\""), std::string::npos) << text;

    // A plain sprite is written in its short form.
    level.icon = engine::Sprite{"ui/coin.png"};
    // With only the image set, the path alone is enough; the atlas sprite above also has a
    // rectangle and a pivot of its own to keep.
    EXPECT_EQ(AssetArchive::Write(level)["icon"], "ui/coin.png");
    // No sprite is null (as "" it would not read back), and reads back as none.
    level.icon = engine::Sprite{};
    EXPECT_TRUE(AssetArchive::Write(level)["icon"].is_null());
    // Reads from the JSON value itself, without going through text, and expects the optional to
    // come back empty rather than holding a sprite with no image.
    EXPECT_FALSE(AssetArchive::Read<LevelConfig>(AssetArchive::Write(level), "roundtrip.json").icon);
}

} // namespace
