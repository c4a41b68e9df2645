/*
 * Holds three ad backends to one contract: a show call only queues work, and outcomes reach the
 * handler during a later Update. One backend fails each request, one replays scripted event orders
 * and one runs ads against a clock. Each test attaches a Collector first, makes its requests, then
 * steps Update by hand and compares the recorded outcomes. No real time passes, so the step sizes
 * alone decide when an ad ends.
 */
#include "engine/platform/NoAdMediation.h"
#include "engine/platform/ScriptedAdMediation.h"
#include "engine/platform/SimulatedAdMediation.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

using Events = std::vector<AdEvent>;

// Collects what a backend delivers, noting whether it came from inside a show call.
struct Collector {
    std::vector<AdOutcome> outcomes;
    // True just while Show runs its callable. The handler ORs it into the flag below, which stays
    // set once any outcome has arrived too early.
    bool insideShow = false;
    bool deliveredInsideShow = false;

    // The handler captures this Collector by address, so it must stay alive and in place for as
    // long as the backend may deliver.
    void Attach(IAdMediation& ads) {
        ads.SetOutcomeHandler([this](const AdOutcome& outcome) {
            deliveredInsideShow |= insideShow;
            outcomes.push_back(outcome);
        });
    }
    // Wraps the request, so that an outcome delivered from inside the show call can be told from
    // one delivered by Update.
    template <class F>
    void Show(F&& show) {
        insideShow = true;
        show();
        insideShow = false;
    }
    // Drops format and placement so that the order can be compared directly with a script.
    Events EventsOnly() const {
        Events events;
        for (const auto& o : outcomes) events.push_back(o.event);
        return events;
    }
};

TEST(NoAdMediationTest, EveryRequestFailsToShowOnTheNextUpdate) {
    NoAdMediation ads;
    Collector collector;
    collector.Attach(ads);
    collector.Show([&] {
        ads.ShowRewardedVideo("End_Level_Winnings");
        ads.ShowInterstitial("I_After60sec");
    });
    EXPECT_TRUE(collector.outcomes.empty());
    // One Update delivers both failures, in the order of the requests.
    ads.Update(0.016f);
    const std::vector<AdOutcome> expected = {
        {AdFormat::RewardedVideo, AdEvent::FailedToShow, "End_Level_Winnings"},
        {AdFormat::Interstitial, AdEvent::FailedToShow, "I_After60sec"}};
    EXPECT_EQ(collector.outcomes, expected);
    EXPECT_FALSE(collector.deliveredInsideShow);
    // A minute of further updates must not repeat either failure.
    for (int frame = 0; frame < 60; ++frame) ads.Update(1.0f);
    EXPECT_EQ(collector.outcomes.size(), 2u);
    EXPECT_FALSE(ads.IsRewardedVideoReady("Shop_Money"));
    EXPECT_FALSE(ads.IsInterstitialReady("I_After60sec"));
}

TEST(ScriptedAdMediationTest, HostileOrdersArriveInOrderOneUpdateAtATime) {
    struct Case {
        const char* name;
        ScriptedAdMediation::Script script;
    };
    const std::vector<Case> cases = {
        {"reward after close", ScriptedAdMediation::RewardAfterClose()},
        {"close without reward", ScriptedAdMediation::CloseWithoutReward()},
        {"failure to show", ScriptedAdMediation::FailToShow()},
        {"duplicated notifications", ScriptedAdMediation::Duplicated()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh backend and collector for each case, so no script or outcome carries over.
        ScriptedAdMediation ads;
        Collector collector;
        collector.Attach(ads);
        ads.AddScript(c.script);
        collector.Show([&] { ads.ShowRewardedVideo("Shop_Skin"); });
        EXPECT_TRUE(collector.outcomes.empty());
        // One event per Update: after frame n exactly n outcomes are in, even where the script
        // repeats an event.
        for (std::size_t frame = 1; frame <= c.script.size(); ++frame) {
            ads.Update(0.016f);
            EXPECT_EQ(collector.outcomes.size(), frame);
        }
        // One Update past the end of the script must add nothing, which the comparison below would
        // show.
        ads.Update(0.016f);
        EXPECT_EQ(collector.EventsOnly(), c.script);
        EXPECT_FALSE(collector.deliveredInsideShow);
        for (const auto& outcome : collector.outcomes) {
            EXPECT_EQ(outcome.placement, "Shop_Skin");
            EXPECT_EQ(outcome.format, AdFormat::RewardedVideo);
        }
    }
}

TEST(ScriptedAdMediationTest, RequestsWithoutAScriptStayPending) {
    ScriptedAdMediation ads;
    Collector collector;
    collector.Attach(ads);
    // One script for two requests. Ten updates still give only three outcomes: the request left
    // without a script gets no event at all, not even a failure.
    ads.AddScript(ScriptedAdMediation::WatchedToEnd());
    ads.ShowInterstitial("I_After60sec");
    ads.ShowRewardedVideo("RV_Upgrade_Speed");
    for (int frame = 0; frame < 10; ++frame) ads.Update(0.016f);
    EXPECT_EQ(collector.outcomes.size(), 3u);
    // Requests lists both, in call order, whether or not a script answered them.
    EXPECT_EQ(ads.Requests(), (std::vector<AdRequest> {{AdFormat::Interstitial, "I_After60sec"},
                                                        {AdFormat::RewardedVideo, "RV_Upgrade_Speed"}}));
}

TEST(SimulatedAdMediationTest, RewardedVideoWatchedToTheEnd) {
    SimulatedAdMediation ads({.interstitialSeconds = 1.0f, .rewardedSeconds = 2.0f});
    Collector collector;
    collector.Attach(ads);
    EXPECT_TRUE(ads.IsRewardedVideoReady("End_Level_Winnings"));
    collector.Show([&] { ads.ShowRewardedVideo("End_Level_Winnings"); });
    EXPECT_TRUE(collector.outcomes.empty());
    EXPECT_TRUE(ads.IsShowing());
    EXPECT_EQ(ads.ShowingPlacement(), "End_Level_Winnings");
    EXPECT_EQ(ads.ShowingFormat(), AdFormat::RewardedVideo);
    EXPECT_FALSE(ads.IsRewardedVideoReady("End_Level_Winnings"));

    // The first Update reports the display and also uses up its time: 2.0 - 0.5 = 1.5 left.
    ads.Update(0.5f);
    EXPECT_EQ(collector.EventsOnly(), (Events {AdEvent::Displayed}));
    EXPECT_FLOAT_EQ(ads.TimeLeft(), 1.5f);
    // 1.5 s of 2 have gone, so no new event is due.
    ads.Update(1.0f);
    EXPECT_EQ(collector.outcomes.size(), 1u);
    // The total is now 2.1 s, past the end. The reward and the close arrive in the same Update,
    // reward first.
    ads.Update(0.6f);
    EXPECT_EQ(collector.EventsOnly(), (Events {AdEvent::Displayed, AdEvent::Rewarded, AdEvent::Closed}));
    EXPECT_FALSE(ads.IsShowing());
    EXPECT_FALSE(collector.deliveredInsideShow);
}

TEST(SimulatedAdMediationTest, ClosedEarlyGivesNoRewardAndABusyNetworkFailsTheNextRequest) {
    SimulatedAdMediation ads;
    Collector collector;
    collector.Attach(ads);
    ads.ShowRewardedVideo("Shop_Money");
    ads.ShowInterstitial("I_After60sec"); // while the video shows
    ads.Update(0.1f);
    // Ends the video before its time is up, so it gets a close without a reward.
    ads.Close();
    ads.Update(0.1f);
    ASSERT_EQ(collector.outcomes.size(), 3u);
    EXPECT_EQ(collector.outcomes[0], (AdOutcome {AdFormat::RewardedVideo, AdEvent::Displayed, "Shop_Money"}));
    EXPECT_EQ(collector.outcomes[1], (AdOutcome {AdFormat::Interstitial, AdEvent::FailedToShow, "I_After60sec"}));
    EXPECT_EQ(collector.outcomes[2], (AdOutcome {AdFormat::RewardedVideo, AdEvent::Closed, "Shop_Money"}));

    // An interstitial ends with a close only; a handler showing the next ad
    // gets that ad's outcomes on a later Update.
    ads.SetOutcomeHandler([&](const AdOutcome& outcome) {
        // This handler replaces the one from Attach, so each outcome is still recorded once.
        collector.outcomes.push_back(outcome);
        // Only an interstitial's close starts another ad. The rewarded video's own close does not
        // match, so the chain ends there.
        if (outcome.event == AdEvent::Closed && outcome.format == AdFormat::Interstitial)
            ads.ShowRewardedVideo("again");
    });
    collector.outcomes.clear();
    ads.ShowInterstitial("I_After60sec");
    // One long step covers the whole interstitial, display and close together. The video started
    // from the handler takes no events from the rest of this step.
    ads.Update(10.0f);
    EXPECT_EQ(collector.EventsOnly(), (Events {AdEvent::Displayed, AdEvent::Closed}));
    // A zero step is enough: the display waits for the next Update, not for time to pass.
    ads.Update(0.0f);
    EXPECT_EQ(collector.outcomes.back(), (AdOutcome {AdFormat::RewardedVideo, AdEvent::Displayed, "again"}));
}

} // namespace
} // namespace engine
