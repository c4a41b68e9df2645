/*
 * Checks that the services object builds its backends from names in the settings and that its
 * Update drives backends swapped in later. Each test works in its own temporary folder, which also
 * receives the preferences file. Replacement backends go in before handlers are attached, since a
 * handler belongs to the backend that was current when it was set.
 */
#include "engine/platform/PlatformServices.h"
#include "engine/platform/RecordingAudio.h"
#include "engine/platform/ScriptedAdMediation.h"
#include "engine/platform/ScriptedReachability.h"

#include "TestFolder.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Both backends default to "none", so a test names only the one it is about.
PlatformSettings Settings(const std::filesystem::path& folder, std::string ads = "none",
                          std::string audio = "none") {
    PlatformSettings settings;
    settings.dataFolder = folder;
    settings.ads = std::move(ads);
    settings.audio = std::move(audio);
    return settings;
}

TEST(PlatformServicesTest, SettingsChooseTheBackends) {
    test::TestFolder folder;
    PlatformServices none(Settings(folder.Path()));
    EXPECT_EQ(none.Ads().BackendName(), "none");
    EXPECT_FALSE(none.Audio().IsAvailable());
    EXPECT_EQ(none.DataFolderPath(), folder.Path());
    none.Prefs().SetInt("KEY_COIN_COUNT", 3);
    ASSERT_TRUE(none.Prefs().Save());
    EXPECT_TRUE(std::filesystem::exists(folder / "prefs.json"));

    // Shares the folder with the first instance, so the coin count of 3 read below comes from the
    // file that Save wrote.
    PlatformServices simulated(Settings(folder.Path(), "simulated"));
    EXPECT_EQ(simulated.Ads().BackendName(), "simulated");
    EXPECT_EQ(simulated.Prefs().GetInt("KEY_COIN_COUNT"), 3);

    // A misspelt name must throw, not fall back to "none". The catch block is there to check that
    // the message quotes the bad value.
    try {
        PlatformServices typo(Settings(folder.Path(), "simulate"));
        ADD_FAILURE();
    } catch (const std::invalid_argument& error) {
        EXPECT_NE(std::string(error.what()).find("\"simulate\""), std::string::npos);
    }
    EXPECT_THROW(PlatformServices(Settings(folder.Path(), "none", "alsa")), std::invalid_argument);
}

TEST(PlatformServicesTest, UpdatePumpsReplacedBackends) {
    test::TestFolder folder;
    PlatformServices services(Settings(folder.Path()));
    auto ads = std::make_unique<ScriptedAdMediation>();
    // The script is added before the move, which leaves this pointer null.
    ads->AddScript(ScriptedAdMediation::RewardAfterClose());
    services.SetAds(std::move(ads));
    services.SetReachability(std::make_unique<ScriptedReachability>(NetworkReachability::NotReachable));
    EXPECT_THROW(services.SetAudio(nullptr), std::invalid_argument);

    std::vector<AdEvent> events;
    services.Ads().SetOutcomeHandler([&](const AdOutcome& outcome) { events.push_back(outcome.event); });
    services.Ads().ShowRewardedVideo("End_Level_Winnings");
    int socialInit = 0;
    services.Social().Init([&] { ++socialInit; }, [](bool) {});
    // Showing the video reports nothing by itself; the three Update calls below deliver the three
    // events in order.
    EXPECT_TRUE(events.empty());
    for (int frame = 0; frame < 3; ++frame) services.Update(0.016f);
    EXPECT_EQ(events, (std::vector<AdEvent> {AdEvent::Displayed, AdEvent::Closed, AdEvent::Rewarded}));
    EXPECT_EQ(socialInit, 1);
    EXPECT_FALSE(services.Reachability().IsReachable());
}

} // namespace
} // namespace engine
