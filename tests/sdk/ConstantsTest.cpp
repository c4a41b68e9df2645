// Shared vocabulary: the coin label, the looping rules, the helpers, the
// Bindings values and names, and the two-list dictionary.
#include "SdkSession.h"

#include "engine/assets/AssetArchive.h"

#include "zimra/sdk/Bindings.h"
#include "zimra/sdk/Constants.h"
#include "zimra/sdk/Helper.h"
#include "zimra/sdk/ModuleConfig.h"
#include "zimra/sdk/SerializedDictionary.h"

using namespace Zimra::Tech;
using namespace sdktest;

namespace {

// Checks the small shared pieces of the SDK by feeding them fixed inputs and comparing exact
// results. Most tests are plain tables or direct calls with no session: coin labels, looping
// numbers, text parsing, enum names and the two-list dictionary. The last one needs an SdkTest
// session, because delayed calls run on the SDK root and follow game time. Expected exceptions are
// part of the rules tested, mainly for loop settings that leave nothing to loop over and for
// malformed vector text.
TEST(Constants, CoinCountTextShortensAndTruncatesTowardZero) {
    // One decimal is kept and the rest cut off: 1999 gives 1.9K and 999999 gives 999.9K, not 1M. A
    // zero decimal is dropped, so 1050 becomes 1K. Negative amounts are not shortened.
    const std::pair<float, const char*> cases[] = {
        {0, "0"},          {999, "999"},       {12.5f, "12.5"},     {1000, "1K"},       {1050, "1K"},
        {1100, "1.1K"},    {1500, "1.5K"},     {1999, "1.9K"},      {2000, "2K"},       {999999, "999.9K"},
        {1000000, "1M"},   {1234567, "1.2M"},  {25000000, "25M"},   {-5000, "-5000"},
    };
    for (auto [value, text] : cases) EXPECT_EQ(Constants::GetCointCountAsString(value), text) << value;
}

TEST(Constants, LoopingNumbers) {
    struct Case {
        int current, max, loopAfter, expected;
    };
    // Past max, numbers cycle through loopAfter to max inclusive. With max 10 and loopAfter 2 the
    // cycle has nine values: 11 gives 2, 19 gives 10 and 20 starts again at 2. The two-billion
    // case guards the arithmetic for large inputs.
    const Case cases[] = {
        {10, 10, 2, 10}, {11, 10, 2, 2}, {19, 10, 2, 10}, {20, 10, 2, 2}, {1, 10, 2, 1},
        {6, 5, 5, 5},    {100, 5, 5, 5}, {6, 5, 1, 1},    {10, 5, 1, 5},  {12, 5, 1, 2},
        {2000000007, 5, 1, 2},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Constants::GetLoopingNumber(c.current, c.max, c.loopAfter), c.expected)
            << c.current << " of " << c.max << " after " << c.loopAfter;
    // A loop that could never end is refused; numbers in range need no loop.
    EXPECT_THROW(Constants::GetLoopingNumber(1, 0, 1), std::invalid_argument);
    EXPECT_THROW(Constants::GetLoopingNumber(7, 5, 6), std::invalid_argument);
    // The same kind of unusable loopAfter is accepted here, because 3 is within 5 and is returned
    // as it is.
    EXPECT_EQ(Constants::GetLoopingNumber(3, 5, 9), 3);

    // Levels loop from the one after the third argument: 11 gives 4, the first of 4 to 10. That is
    // why 10 of 10 throws below, as no level would be left to repeat.
    EXPECT_EQ(Helper::GetResolvedLevelNumber(11, 10, 3), 4);
    // Palette indexes count from zero, so with three palettes 3 is the first one out of range and
    // wraps to 1, while 2 is still valid.
    EXPECT_EQ(Helper::GetResolvedPaletteIndex(3, 3, 1), 1);
    EXPECT_EQ(Helper::GetResolvedPaletteIndex(2, 3, 1), 2);
    EXPECT_THROW(Helper::GetResolvedLevelNumber(11, 10, 10), std::invalid_argument);
}

TEST(Helper, AnglesAndVectorTexts) {
    // 180 itself stays positive; only angles above it turn negative, as 181 - 360 = -179.
    EXPECT_EQ(Helper::SignedAngle(180), 180);
    EXPECT_EQ(Helper::SignedAngle(181), -179);
    EXPECT_EQ(Helper::StringToVector3("(1, 2.5, -3)"), engine::Vector3(1, 2.5f, -3));
    // The brackets are optional and numbers after the third are ignored, whereas too few are an
    // error.
    EXPECT_EQ(Helper::StringToVector3("4,5,6,7"), engine::Vector3(4, 5, 6));
    EXPECT_THROW(Helper::StringToVector3("(1, 2)"), std::invalid_argument);
    EXPECT_THROW(Helper::StringToVector3("1, x, 3"), std::invalid_argument);
}

TEST(Bindings, FixedValuesAndNames) {
    using namespace Bindings;
    // Pinned as numbers because adding or moving an enumerator would silently shift the implicit
    // values after it.
    EXPECT_EQ(int(Tags::Laddle), 14);
    EXPECT_EQ(TagName(Tags::RefillHelper), "RefillHelper");
    EXPECT_EQ(int(Layers::Sensor), 7);
    EXPECT_EQ(EnumName(Layers::Ignore_Raycast), "Ignore_Raycast");
    EXPECT_EQ(int(Events::OnLoaded), 7);
    EXPECT_EQ(EnumName(Events::OnZoneManagerInitialized), "OnZoneManagerInitialized");
    EXPECT_EQ(int(Cameras::LadleCam), 2);
    EXPECT_EQ(EnumName(Currency::Star), "Star");
    EXPECT_EQ(EnumFromName<GameCanvasScreenTypes>("GameOverFailScreen"), GameCanvasScreenTypes::GameOverFailScreen);
    EXPECT_EQ(EnumValues<Events>().size(), 8u);

    ZimraSDKModuleConfig config;
    const auto bindings = config.Bindings();
    ASSERT_EQ(bindings.size(), 4u);
    EXPECT_EQ(bindings[3], (CodeGenerator::Binding{"TimeConfig", {"DefaultSlowMo"}}));
    EXPECT_THROW(CurrencyModuleConfig().Setup(), std::logic_error);
}

TEST(SerializedDictionary, TwoListsKeepInsertionOrderAndLaterDuplicatesWin) {
    SerializedDictionary<std::string, int> dict;
    // The lists differ in length on purpose: "c" has no value and is left out. The second "b"
    // replaces the value 1 with 3 but keeps the first one's place.
    dict.keyData = {"b", "a", "b", "c"};
    dict.valueData = {1, 2, 3};
    dict.OnAfterDeserialize();
    ASSERT_EQ(dict.size(), 2u);
    EXPECT_EQ(dict.at("b"), 3);
    dict["z"] = 9;
    dict.erase("a");
    // Rebuilds both lists from the current entries, so the duplicate, the unpaired "c" and the
    // erased "a" are gone.
    dict.OnBeforeSerialize();
    EXPECT_EQ(dict.keyData, (std::vector<std::string>{"b", "z"}));
    EXPECT_EQ(dict.valueData, (std::vector<int>{3, 9}));

    // The asset loader reads the two-list form into it.
    struct Config {
        SerializedDictionary<Bindings::Currency, int> prices;
        void Describe(engine::AssetArchive& a) { a.Required("prices", prices); }
    };
    // Enum keys are read by name, and the duplicate rule holds here too: Star ends at 5 and still
    // comes first.
    auto config = engine::AssetArchive::ReadText<Config>(
        R"({"prices": {"keyData": ["Star", "Coin", "Star"], "valueData": [1, 2, 5]}})", "shop.json");
    EXPECT_EQ(config.prices.at(Bindings::Currency::Star), 5);
    EXPECT_EQ(config.prices.begin()->first, Bindings::Currency::Star);
}

class ExecuteAfterTest : public SdkTest {};

TEST_F(ExecuteAfterTest, RunsOnTheRootInGameTimeNeverInTheSameFrame) {
    ZimraSDK* root = session->BuildRoot({}, false);
    int ran = 0;
    // Even a zero delay does not run inside the call; it waits for the next frame.
    Helper::ExecuteAfter(0, [&] { ++ran; });
    EXPECT_EQ(ran, 0);
    Driver().Frame();
    EXPECT_EQ(ran, 1);

    // 0.5 game seconds at half speed take a real second; a scene load does not stop it.
    engine::SceneManager::AddToBuildList("Level", [](engine::Scene&) {});
    engine::Time::SetTimeScale(0.5f);
    Helper::ExecuteAfter(0.5f, [&] { ++ran; });
    // An empty callback must be accepted. It falls due after 0.2 real seconds, within the run
    // below, and must not disturb the other pending call.
    Helper::ExecuteAfter(0.1f, nullptr);
    engine::SceneManager::LoadScene(0);
    // 0.9 real seconds are 0.45 game seconds, just short of the delay; the further 0.2 bring it to
    // 0.55.
    Driver().Seconds(0.9f);
    EXPECT_EQ(ran, 1);
    Driver().Seconds(0.2f);
    EXPECT_EQ(ran, 2);
    EXPECT_EQ(ZimraSDK::Instance(), root);
}

} // namespace
