// Interstitial pacing, pending requests with and without an ad network, and
// the no-network popup.
#include "SdkSession.h"

#include "engine/platform/ScriptedAdMediation.h"
#include "engine/platform/SimulatedAdMediation.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

#include "zimra/sdk/AdsManager.h"
#include "zimra/sdk/NetworkManager.h"

using namespace Zimra::Tech;
using namespace sdktest;
using namespace std::chrono;

namespace {

// Drives the ads and network managers through an SdkTest session, with time and connectivity under
// the test's control. The ad tests install an ad network if they need one, call Start, move the
// clock, make a request and run frames to let the callbacks arrive. They count closes and rewards
// and compare the interstitial timestamp, which shows whether the pacing was reset. The network
// tests build their popup before the root, then switch reachability and watch the popup and the
// time scale.
class AdsTest : public SdkTest {
protected:
    // Builds the root with the ads manager on a clock the test moves.
    void Start() {
        // The clock reads the fixture's now on every call, so a test moves time simply by
        // assigning to it. Running frames does not advance this clock.
        ZimraSDK* root = session->BuildRoot(
            [this](ZimraSDK& r) {
                r.AddManagerOfType<AdsManager>()->SetClock([this] { return now; });
            },
            false);
        ads = root->GetManager<AdsManager>();
    }

    // A whole number of seconds, so the expected timestamps are this value plus the seconds a test
    // has added.
    system_clock::time_point now = system_clock::time_point(seconds(1'700'000'000));
    AdsManager* ads = nullptr;
    int closed = 0, rewarded = 0;
};

TEST_F(AdsTest, InterstitialsWaitTheMinimumIntervalSinceStartUp) {
    Start();
    EXPECT_EQ(ads->LastInterstitialSecondsTimestamp(), 1'700'000'000);
    struct Case {
        int secondsSinceStart;
        bool pending;  // true: asked the network (no network: it fails to show on the next update)
    };
    for (Case c : {Case{0, false}, Case{59, false}, Case{60, true}, Case{61, true}}) {
        // The extra 999 ms shows that fractions are not rounded up: 59.999 seconds after the start
        // is still refused, while 60 is allowed.
        now = system_clock::time_point(seconds(1'700'000'000 + c.secondsSinceStart)) + milliseconds(999);
        closed = 0;
        EXPECT_EQ(ads->CanShowInterstitial(), c.pending) << c.secondsSinceStart;
        ads->ShowInterstitialAdIfAvailable([this] { ++closed; });
        // A refused request runs its close callback inside the call, while a pending one waits for
        // an update. After the frames below both stand at 1, so the callback ran exactly once on
        // either path.
        EXPECT_EQ(closed, c.pending ? 0 : 1) << c.secondsSinceStart;
        Driver().Frames(3);
        EXPECT_EQ(closed, 1) << c.secondsSinceStart;
        // A failed show leaves the timer where it was.
        EXPECT_EQ(ads->LastInterstitialSecondsTimestamp(), 1'700'000'000);
    }
    // The clock going back delays the next one.
    now = system_clock::time_point(seconds(1'699'999'000));
    EXPECT_FALSE(ads->CanShowInterstitial());
}

TEST_F(AdsTest, WithoutAnAdNetworkARewardedRequestClosesUnrewardedOnTheNextUpdate) {
    Start();
    now += seconds(100);
    ads->ShowRewardedAdIfAvailable([this] { ++rewarded; }, [this] { ++closed; }, "End_Level_Winnings");
    EXPECT_EQ(closed, 0);
    // Far longer than the one update needed, to show that the close callback is not repeated.
    Driver().Seconds(10);
    EXPECT_EQ(rewarded, 0);
    EXPECT_EQ(closed, 1);
    // An unrewarded close does not count as an ad shown, so the pacing still runs from the start.
    EXPECT_EQ(ads->LastInterstitialSecondsTimestamp(), 1'700'000'000);
    EXPECT_FALSE(ads->IsRewardedAdReady("End_Level_Winnings"));
}

TEST_F(AdsTest, TheSimulatedNetworkRunsTheOutcomeHandlersAndResetsThePacing) {
    auto simulated = std::make_unique<engine::SimulatedAdMediation>(engine::SimulatedAdSettings{1.0f, 2.0f});
    // Keeps a plain pointer for inspection, since ownership moves to the platform on the next
    // line. It is valid only while the platform holds this network.
    engine::SimulatedAdMediation* network = simulated.get();
    session->platform->SetAds(std::move(simulated));
    Start();
    now += seconds(100);
    ads->ShowRewardedAdIfAvailable([this] { ++rewarded; }, [this] { ++closed; }, "Shop_Money");
    EXPECT_TRUE(network->IsShowing());
    // Half a second more than the 2.0 in the settings; the interstitial below likewise gets 1.5
    // against 1.0.
    Driver().Seconds(2.5f);
    EXPECT_EQ(rewarded, 1);
    EXPECT_EQ(closed, 1);
    // A rewarded ad that was shown also restarts the interstitial interval: start plus 100
    // seconds, so an interstitial is refused straight after it.
    EXPECT_EQ(ads->LastInterstitialSecondsTimestamp(), 1'700'000'100);
    EXPECT_FALSE(ads->CanShowInterstitial());

    // Interstitial: the close callback runs when the network reports it closed.
    now += seconds(60);
    int interstitialClosed = 0;
    ads->ShowInterstitialAdIfAvailable([&] { ++interstitialClosed; });
    EXPECT_EQ(interstitialClosed, 0);
    Driver().Seconds(1.5f);
    EXPECT_EQ(interstitialClosed, 1);
    EXPECT_EQ(ads->LastInterstitialSecondsTimestamp(), 1'700'000'160);
}

TEST_F(AdsTest, AFailedShowRunsTheCloseCallbackWithoutResettingThePacing) {
    auto scripted = std::make_unique<engine::ScriptedAdMediation>();
    // Scripts are used in the order they are added: the first request below fails to show, the
    // second is reported twice.
    scripted->AddScript(engine::ScriptedAdMediation::FailToShow());
    scripted->AddScript(engine::ScriptedAdMediation::Duplicated());
    session->platform->SetAds(std::move(scripted));
    Start();
    // Only 30 seconds have passed, too few for an interstitial, yet the second rewarded request
    // below still pays out: rewarded ads are not held to the interval.
    now += seconds(30);
    ads->ShowRewardedAdIfAvailable([this] { ++rewarded; }, [this] { ++closed; }, "RV_Upgrade_Speed");
    Driver().Frames(3);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(rewarded, 0);
    EXPECT_EQ(ads->LastInterstitialSecondsTimestamp(), 1'700'000'000);
    // A network that reports twice runs the callbacks twice: they stay pending.
    ads->ShowRewardedAdIfAvailable([this] { ++rewarded; }, [this] { ++closed; }, "Shop_Skin");
    Driver().Frames(6);
    EXPECT_EQ(rewarded, 2);
    // One close from the failed show plus two from the duplicated report.
    EXPECT_EQ(closed, 3);
}

class NetworkTest : public SdkTest {
protected:
    void SetUp() override {
        // The popup and button must exist before BuildRoot, because the setup callback hands them
        // to the manager. The popup starts inactive so that the tests can see it being opened.
        popup = engine::GameObject::Create("NoNetworkPopup");
        popup->SetActive(false);
        button = engine::GameObject::Create<engine::ui::RectTransform>("Retry", popup->GetTransform())
                     ->AddComponent<engine::ui::Button>();
        ZimraSDK* root = session->BuildRoot(
            [&](ZimraSDK& r) {
                auto* n = r.AddManagerOfType<NetworkManager>();
                n->m_Popup = popup;
                n->m_RetryButton = button;
                // Sets the check period that the popup test relies on when it waits 1.0 second for
                // the popup to close.
                n->m_NetworkCheckInterval = 1.0f;
            },
            false);
        network = root->GetManager<NetworkManager>();
    }
    engine::GameObject* popup = nullptr;
    engine::ui::Button* button = nullptr;
    NetworkManager* network = nullptr;
};

TEST_F(NetworkTest, ThePopupFreezesTheGameAndClosesWithinOneCheckAfterTheNetworkReturns) {
    session->reachability->Set(engine::NetworkReachability::NotReachable);
    EXPECT_FALSE(network->IsConnected());
    network->ShowNoNetworkPopup();
    EXPECT_TRUE(popup->ActiveSelf());
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    const float gameTime = engine::Time::time();
    // The driver advances real time while the game clock stands still. The periodic check
    // therefore has to run on unscaled time, or the popup could never close by itself.
    Driver().Seconds(2.5f);
    EXPECT_TRUE(popup->ActiveSelf());
    EXPECT_EQ(engine::Time::time(), gameTime);
    // Mobile data counts as connected just as a local network does in the next test.
    session->reachability->Set(engine::NetworkReachability::ReachableViaCarrierDataNetwork);
    Driver().Seconds(1.0f);
    EXPECT_FALSE(popup->ActiveSelf());
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_FALSE(network->IsChecking());
}

TEST_F(NetworkTest, RetryPunchesTheButtonInRealTimeAndClosesThePopupOnlyWhenConnected) {
    session->reachability->Set(engine::NetworkReachability::NotReachable);
    network->ShowNoNetworkPopup();
    network->HandleRetryBtnClick();
    EXPECT_TRUE(popup->ActiveSelf());
    // The punch plays while the game is frozen and ends where it began.
    Driver().Seconds(0.1f);
    // DeltaAngle gives the signed shortest turn from 0, so a tilt read as 359 degrees becomes -1
    // and abs measures a swing to either side.
    EXPECT_GT(std::abs(engine::Mathf::DeltaAngle(0, button->GetTransform()->LocalEulerAngles().z)), 0.5f);
    network->HandleRetryBtnClick();  // a second click starts over from the rest position
    Driver().Seconds(0.6f);
    EXPECT_NEAR(engine::Mathf::DeltaAngle(0, button->GetTransform()->LocalEulerAngles().z), 0.0f, 1e-3f);
    session->reachability->Set(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    // No frame runs between this click and the checks: when connected, the retry closes the popup
    // and restores the time scale within the call.
    network->HandleRetryBtnClick();
    EXPECT_FALSE(popup->ActiveSelf());
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

} // namespace
