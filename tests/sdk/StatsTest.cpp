// Analytics reports, the start-up component of the SDKs, and the A/B treatment.
#include "SdkSession.h"

#include "zimra/sdk/ABTestManager.h"
#include "zimra/sdk/GameSDKInitialize.h"
#include "zimra/sdk/StatsPublisher.h"

using namespace Zimra::Tech;
using namespace sdktest;
using engine::AnalyticsEvent;
using engine::ProgressionStatus;
using engine::SocialEvent;

namespace {

// Checks what the analytics and social backends receive from StatsPublisher, GameSDKInitialize and
// ABTestManager. The calls go through the installed platform services, and the session's recorders
// keep the events for comparison; a backend that throws takes the recorder's place to show which
// reports swallow errors. The start-up tests drive the order by hand: create the component, run a
// frame, then deliver the social SDK's answer with CompleteInit.
class StatsTest : public SdkTest {};

// The level name and number are joined into one id, so 12 and "Level" give "Level-12". Analytics
// gets all three reports, while the social backend gets only the two results: a start sends it
// nothing.
TEST_F(StatsTest, LevelReportsSendTheIdAndTheAchievedEventWithAnIntegerSuccess) {
    StatsPublisher::LevelStart(12, "Level");
    StatsPublisher::LevelSuccess(7, "Level");
    StatsPublisher::LevelFail(8, "Level");
    EXPECT_EQ(session->analytics->Events(),
              (std::vector<AnalyticsEvent>{AnalyticsEvent::Progression(ProgressionStatus::Start, "Level-12"),
                                           AnalyticsEvent::Progression(ProgressionStatus::Complete, "Level-7"),
                                           AnalyticsEvent::Progression(ProgressionStatus::Fail, "Level-8")}));
    const auto& social = session->social->Events();
    ASSERT_EQ(social.size(), 2u);
    EXPECT_EQ(social[0], SocialEvent::AppEventOf("fb_mobile_level_achieved", std::nullopt,
                                                 {{"Level", std::string("Level-7")}, {"Success", 1}}));
    // A failed level sends the same kind of social event with Success 0, so the two outcomes
    // differ in this parameter and not in the event's name.
    EXPECT_EQ(social[1].parameters.at("Success"), engine::AppEventValue(0));
    StatsPublisher::TrackDesignEvent("Inventory_GetCoins");
    EXPECT_EQ(session->analytics->Events().back(), AnalyticsEvent::Design("Inventory_GetCoins", std::nullopt));
}

// Fails only in the two calls that report events; initialising and setting a dimension succeed
// quietly, so an exception in a test can only come from a report.
class ThrowingAnalytics final : public engine::IAnalytics {
public:
    void Initialize() override {}
    bool IsInitialized() const override { return true; }
    void AddProgressionEvent(ProgressionStatus, std::string_view) override { throw std::runtime_error("offline"); }
    void AddDesignEvent(std::string_view, std::optional<float>) override { throw std::runtime_error("offline"); }
    void SetCustomDimension01(std::string_view) override {}
};

TEST_F(StatsTest, LevelReportsSwallowEveryBackendError) {
    // session->analytics still points to the recorder replaced here, so from now on the test looks
    // only at the social events.
    session->platform->SetAnalytics(std::make_unique<ThrowingAnalytics>());
    EXPECT_NO_THROW(StatsPublisher::LevelStart(1, "Level"));
    EXPECT_NO_THROW(StatsPublisher::LevelSuccess(1, "Level"));
    EXPECT_NO_THROW(StatsPublisher::LevelFail(1, "Level"));
    EXPECT_TRUE(session->social->Events().empty());  // the report stopped at the error
    // Design events are not covered by the protection of the level reports: the backend's error
    // reaches the caller.
    EXPECT_THROW(StatsPublisher::TrackDesignEvent("x"), std::runtime_error);
}

TEST_F(StatsTest, StartUpInitialisesTheSocialSdkOnceAndAnalyticsOnTheFirstFrame) {
    engine::LogCapture log;
    // Creating the component starts the social initialisation straight away, whereas analytics
    // waits for the first frame. That is why the checks stand on both sides of Driver().Frame().
    engine::GameObject::Create("GameSDKInitialize")->AddComponent<GameSDKInitialize>();
    EXPECT_TRUE(log.Contains("Zimra: Calling FB.Init"));
    EXPECT_FALSE(session->analytics->IsInitialized());
    Driver().Frame();
    EXPECT_TRUE(session->analytics->IsInitialized());
    // The social SDK answers later, and the test plays that answer. The app is activated only
    // after a successful one.
    session->social->CompleteInit(true);
    EXPECT_TRUE(log.Contains("Zimra: Activation App via FB"));

    // The scene loaded again: a second one only activates the app again.
    log.Clear();
    // Clears the recorded events along with the log, so that what follows comes from the second
    // component alone: exactly one activation and no new initialisation.
    session->social->Clear();
    engine::GameObject::Create("GameSDKInitialize")->AddComponent<GameSDKInitialize>();
    EXPECT_TRUE(log.Contains("Zimra: FB Already initialized, Activating the app"));
    EXPECT_FALSE(log.Contains("Calling FB.Init"));
    EXPECT_EQ(session->social->Events(), std::vector<SocialEvent>{SocialEvent::Of(SocialEvent::Kind::ActivateApp)});

    // The SDK's screens freeze the game while they hide it.
    session->social->SetGameShown(false);
    // Hiding the game sets the time scale to 0 and showing it sets it to 1, so game time stands
    // still in between.
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    session->social->SetGameShown(true);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(StatsTest, AFailedSocialInitIsOnlyLogged) {
    engine::LogCapture log;
    engine::GameObject::Create("GameSDKInitialize")->AddComponent<GameSDKInitialize>();
    // A refused initialisation leaves a log line and no activation; nothing is thrown at the
    // caller.
    session->social->CompleteInit(false);
    EXPECT_TRUE(log.Contains("Zimra: Failed to Initialize the Facebook SDK"));
    EXPECT_FALSE(log.Contains("Activation App via FB"));
}

TEST_F(StatsTest, TreatmentsMapFromValuesAndReportAsACustomDimension) {
    using T = ABTestManager::_6Treatments;
    // Values 1 to 5 stand for treatments, of which both ends are tried. 0 and values outside the
    // range, such as 6 and -1, fall back to C.
    for (auto [value, treatment] : {std::pair{0, T::C}, {1, T::T1}, {5, T::T5}, {6, T::C}, {-1, T::C}})
        EXPECT_EQ(ABTestManager::_TreatmentFromValue(value), treatment) << value;
    // Passing false leaves out the default managers, so the A/B manager has to work as the only
    // one added to the root.
    ZimraSDK* root = session->BuildRoot([](ZimraSDK& r) { r.AddManagerOfType<ABTestManager>(); }, false);
    auto* ab = root->GetManager<ABTestManager>();
    EXPECT_EQ(ab->SomeABTest(), T::C);
    ab->SetSomeABTest(T::T2);
    // The dimension is the test's name followed directly by the treatment, "SOME_AB" and "T2",
    // with no separator.
    EXPECT_EQ(session->analytics->Events().back(), AnalyticsEvent::CustomDimension("SOME_ABT2"));
    EXPECT_EQ(ABTestManager::GetOverrideForABTest(ABTests::SOME_AB), -1);
}

} // namespace
