// Analytics, social SDK and haptics backends.
#include "engine/core/Log.h"
#include "engine/platform/DesktopAnalytics.h"
#include "engine/platform/DesktopHaptics.h"
#include "engine/platform/DesktopSocialSdk.h"
#include "engine/platform/RecordingAnalytics.h"
#include "engine/platform/RecordingHaptics.h"
#include "engine/platform/RecordingSocialSdk.h"

#include "TestFolder.h"

#include <gtest/gtest.h>

#include <sstream>

namespace engine {
namespace {

// Parses each line on its own, so a cut-off or blank line makes json::parse throw and fails the
// calling test; the final newline adds no extra entry. ReadText gives an empty string for a
// missing file, so the result is then empty and the size check in the caller stops the test before
// it indexes.
std::vector<nlohmann::json> JsonLines(const std::filesystem::path& file) {
    std::vector<nlohmann::json> lines;
    std::istringstream in(test::ReadText(file));
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    return lines;
}

TEST(AnalyticsTest, DesktopBackendWritesOneJsonLinePerEventAndLogsIt) {
    test::TestFolder folder;
    LogCapture log;
    {
        // The inner block destroys the backend before the file is read, so the checks do not
        // depend on when its lines reach the disk.
        DesktopAnalytics analytics(folder.Path());
        analytics.Initialize();
        analytics.AddProgressionEvent(ProgressionStatus::Start, "Level-12");
        analytics.AddProgressionEvent(ProgressionStatus::Fail, "Level-12");
        analytics.AddDesignEvent("Inventory_GetCoins");
        analytics.AddDesignEvent("Inventory_BuyWithCoins_Item4", 250.0f);
        analytics.SetCustomDimension01("SOME_ABT2");
        EXPECT_TRUE(analytics.IsInitialized());
    }
    auto lines = JsonLines(folder / "analytics.jsonl");
    ASSERT_EQ(lines.size(), 6u);
    // Taken by reference because the time is erased in place: it differs from run to run, and the
    // whole-object comparisons below would fail with it.
    for (auto& line : lines) {
        EXPECT_TRUE(line.contains("time"));
        line.erase("time");
    }
    EXPECT_EQ(lines[0], nlohmann::json::parse(R"({"kind": "initialize"})"));
    EXPECT_EQ(lines[1], nlohmann::json::parse(R"({"kind": "progression", "status": "start", "id": "Level-12"})"));
    EXPECT_EQ(lines[2]["status"], "fail");
    // An event without a value leaves the key out rather than writing null or 0, so a reader can
    // tell "no value" from zero.
    EXPECT_FALSE(lines[3].contains("value"));
    EXPECT_EQ(lines[4]["value"], 250.0);
    EXPECT_EQ(lines[5], nlohmann::json::parse(R"({"kind": "custom_dimension_01", "id": "SOME_ABT2"})"));
    // nlohmann::json sorts object keys, hence id, kind, status in that order whatever order they
    // were set in. The brace right after status also shows that the logged text carries no time.
    EXPECT_TRUE(log.Contains(R"(Analytics: {"id":"Level-12","kind":"progression","status":"start"})")) << log.Text();
}

TEST(AnalyticsTest, RecordingBackendKeepsTheOrder) {
    RecordingAnalytics analytics;
    analytics.AddProgressionEvent(ProgressionStatus::Complete, "Level-3");
    analytics.AddDesignEvent("x", 1.5f);
    EXPECT_EQ(analytics.Events(), (std::vector<AnalyticsEvent> {
                                      AnalyticsEvent::Progression(ProgressionStatus::Complete, "Level-3"),
                                      AnalyticsEvent::Design("x", 1.5f)}));
    // Events are recorded without Initialize having been called, and recording them does not mark
    // the backend as initialized.
    EXPECT_FALSE(analytics.IsInitialized());
}

TEST(SocialSdkTest, DesktopBackendCompletesInitOnUpdateAndKeepsParameterTypes) {
    test::TestFolder folder;
    DesktopSocialSdk social(folder.Path());
    int initCalls = 0;
    bool initializedInCallback = false;
    social.Init([&] {
        ++initCalls;
        initializedInCallback = social.IsInitialized();
    }, [](bool) {});
    EXPECT_EQ(initCalls, 0); // never from inside Init
    EXPECT_FALSE(social.IsInitialized());
    social.Update();
    // The second Update shows that the callback is used up by the first one: initCalls stays at 1.
    social.Update();
    EXPECT_EQ(initCalls, 1);
    EXPECT_TRUE(initializedInCallback);

    social.ActivateApp();
    social.LogAppEvent("fb_mobile_level_achieved", std::nullopt, {{"Level", "Level-3"}, {"Success", 0}});
    auto lines = JsonLines(folder / "social.jsonl");
    // Two calls follow the init, yet three lines are expected: index 0 was written before
    // ActivateApp, which puts the app event at index 2.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[1]["kind"], "activate_app");
    EXPECT_EQ(lines[2]["name"], "fb_mobile_level_achieved");
    EXPECT_FALSE(lines[2].contains("value_to_sum"));
    EXPECT_EQ(lines[2]["parameters"], nlohmann::json::parse(R"({"Level": "Level-3", "Success": 0})"));
    // The comparison above cannot tell 0 from 0.0, since nlohmann::json compares numbers by value,
    // so the integer type needs its own check.
    EXPECT_TRUE(lines[2]["parameters"]["Success"].is_number_integer());
}

TEST(SocialSdkTest, RecordingBackendLetsTheTestDriveTheCallbacks) {
    RecordingSocialSdk social;
    std::vector<std::string> calls;
    social.Init([&] { calls.push_back(social.IsInitialized() ? "init ok" : "init failed"); },
                [&](bool shown) { calls.push_back(shown ? "shown" : "hidden"); });
    // A failed completion still runs the callback, which has to ask IsInitialized for the outcome;
    // a later successful one runs it again.
    social.CompleteInit(false);
    social.CompleteInit(true);
    social.SetGameShown(false);
    social.SetGameShown(true);
    EXPECT_EQ(calls, (std::vector<std::string> {"init failed", "init ok", "hidden", "shown"}));
    social.LogAppEvent("fb_mobile_level_achieved", std::nullopt, {{"Level", "Level-7"}, {"Success", 1}});
    ASSERT_EQ(social.Events().size(), 2u);
    // std::get throws if the variant holds another type, so this checks the stored type as well as
    // the value.
    EXPECT_EQ(std::get<int>(social.Events()[1].parameters.at("Success")), 1);
}

TEST(HapticsTest, DesktopLogsEachKindAndRecordingKeepsThem) {
    LogCapture log;
    DesktopHaptics desktop;
    desktop.Play(HapticKind::HeavyImpact);
    // The intensity 1.5 is above the range and is logged as 1.00, while 0.25 passes unchanged.
    desktop.PlayTransient(1.5f, 0.25f);
    EXPECT_TRUE(log.Contains("[info] Haptic: HeavyImpact")) << log.Text();
    EXPECT_TRUE(log.Contains("Haptic: transient intensity 1.00 sharpness 0.25")) << log.Text();
    DesktopHaptics unsupported(false);
    // The earlier lines are cleared first, so the empty text below proves that an unsupported
    // device logs nothing.
    log.Clear();
    unsupported.Play(HapticKind::Success);
    EXPECT_FALSE(unsupported.IsSupported());
    EXPECT_EQ(log.Text(), "");

    EXPECT_EQ(static_cast<int>(HapticKind::LightImpact), 4);
    EXPECT_EQ(static_cast<int>(HapticKind::None), 9);
    RecordingHaptics recording;
    recording.Play(HapticKind::Failure);
    recording.PlayTransient(0.5f, -1.0f);
    // A transient is stored with kind None and the flag set; 0.5 is kept and the sharpness -1 is
    // raised to 0.
    EXPECT_EQ(recording.History(),
              (std::vector<RecordingHaptics::Played> {{HapticKind::Failure}, {HapticKind::None, true, 0.5f, 0.0f}}));
}

} // namespace
} // namespace engine
