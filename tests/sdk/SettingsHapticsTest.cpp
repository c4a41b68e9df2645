// Settings switches, haptics with their cool-down, and the sound manager.
#include "SdkSession.h"

#include "zimra/sdk/DBManager.h"
#include "zimra/sdk/HapticManager.h"
#include "zimra/sdk/SettingsManager.h"
#include "zimra/sdk/SoundManager.h"

using namespace Zimra::Tech;
using namespace sdktest;

namespace {

// Checks that the sound and vibration switches are stored separately and that the haptic and sound
// managers obey them. Each test starts from a root with the default managers and one driven frame,
// sends requests through a manager, and counts what reached the session's recording backends. The
// haptic cases also depend on the engine's time scale, because the cool-down runs in game time.
// After a Restart, Start has to be called again before the fixture's pointers are used.
class SettingsTest : public SdkTest {
protected:
    void SetUp() override { Start(); }
    // Kept apart from SetUp because Restart destroys the session, and with it the objects root,
    // settings and haptic point to; calling Start again fetches them from the new session.
    void Start() {
        root = session->BuildRoot();
        settings = root->GetManager<SettingsManager>();
        haptic = root->GetManager<HapticManager>();
        Driver().Frame();  // the haptic manager's first frame
    }
    size_t Played() const { return session->haptics->History().size(); }

    ZimraSDK* root = nullptr;
    SettingsManager* settings = nullptr;
    HapticManager* haptic = nullptr;
};

TEST_F(SettingsTest, SwitchesStartOnAndEachKeepsItsOwnValueAcrossARestart) {
    EXPECT_TRUE(settings->CanPlayHaptik());
    EXPECT_TRUE(settings->CanPlaySound());
    settings->SetCanPlaySound(false);
    // Commits before the session ends, so the new session can read the value from the same folder.
    // Only sound was switched off: if both switches shared one stored value, vibration would come
    // back off too.
    root->GetManager<DBManager>()->CommitDB();
    Restart();
    Start();
    EXPECT_FALSE(settings->CanPlaySound());
    EXPECT_TRUE(settings->CanPlayHaptik());
}

TEST_F(SettingsTest, HapticCoolDownDropsRequestsForAQuarterGameSecond) {
    struct Case {
        const char* name;
        float timeScale;
        float gapSeconds;  // real time between two requests
        size_t played;
    };
    // The cool-down is 0.25 game seconds. At scale 0.4, a gap of 0.3 real seconds is 0.12 game
    // seconds and the second request is dropped, while 0.66 gives 0.264 and it plays.
    const Case cases[] = {
        {"0.1 s apart", 1.0f, 0.1f, 1},
        {"0.3 s apart", 1.0f, 0.3f, 2},
        {"0.3 s apart in slow motion", 0.4f, 0.3f, 1},
        {"0.66 s apart in slow motion", 0.4f, 0.66f, 2},
    };
    for (const Case& c : cases) {
        session->haptics->Clear();
        engine::Time::SetTimeScale(c.timeScale);
        haptic->PlayHaptic(HapticKind::LightImpact);
        Driver().Seconds(c.gapSeconds);
        haptic->PlayHaptic(HapticKind::HeavyImpact);
        EXPECT_EQ(Played(), c.played) << c.name;
        EXPECT_EQ(session->haptics->History().front().kind, HapticKind::LightImpact) << c.name;
        engine::Time::SetTimeScale(1.0f);
        // Lets the cool-down run out at normal speed, 0.3 against 0.25 seconds, so that one case
        // cannot swallow the first request of the next.
        Driver().Seconds(0.3f);
    }
}

TEST_F(SettingsTest, TheVibrationSwitchStopsHapticsAtOnceButTransientsFollowTheFirstFrame) {
    settings->SetCanPlayHaptik(false);
    haptic->PlayHaptic(HapticKind::Success);
    // Transients are not stopped by the vibration switch, so this is the one recorded entry. The
    // sharpness of 2.0 arrives as 1.0, the top of its range.
    haptic->PlayTansientHaptic(0.5f, 2.0f);
    ASSERT_EQ(Played(), 1u);
    EXPECT_TRUE(session->haptics->History()[0].transient);
    EXPECT_EQ(session->haptics->History()[0].sharpness, 1.0f);
    // A device without haptics plays nothing.
    settings->SetCanPlayHaptik(true);
    session->haptics->SetSupported(false);
    haptic->PlayHaptic(HapticKind::Failure);
    EXPECT_EQ(Played(), 1u);
    // No frame has run since Start, so being cooled down here means that none of the requests
    // above started the cool-down, including the one on the unsupported device.
    EXPECT_TRUE(haptic->IsCooledDown());
}

TEST_F(SettingsTest, SoundPlaysConfiguredClipsOnceWhileSoundIsOn) {
    SoundManager* sound = nullptr;
    {
        // Holds back the component's creation step until the scope closes, so that it already
        // finds audioConfiguration filled.
        engine::Engine::DeferAwakeScope awakes;
        sound = engine::GameObject::Create("SoundManager")->AddComponent<SoundManager>();
        auto clip = std::make_shared<engine::AudioClip>(engine::AudioClip::Sine(440, 0.1f));
        sound->audioConfiguration = {{Bindings::Sounds::DummySound, clip}};
    }
    ASSERT_EQ(SoundManager::Instance(), sound);
    sound->PlayAudio(Bindings::Sounds::DummySound, true);
    ASSERT_EQ(session->audio->History().size(), 1u);
    // The loop request is kept in the manager, as IsLooping shows, while the backend is told to
    // play the clip once.
    EXPECT_FALSE(session->audio->History()[0].loop);
    EXPECT_TRUE(sound->IsLooping());
    settings->SetCanPlaySound(false);
    sound->PlayAudio(Bindings::Sounds::DummySound, false);
    // Sound is switched on again so that m_DisableSound alone has to stop the next request. The
    // final count of 1 covers both blocked calls.
    settings->SetCanPlaySound(true);
    sound->m_DisableSound = true;
    sound->PlayAudio(Bindings::Sounds::DummySound, false);
    EXPECT_EQ(session->audio->History().size(), 1u);
}

TEST_F(SettingsTest, ASoundWithoutAClipAndTwoClipsForOneSoundAreErrors) {
    auto* bare = engine::GameObject::Create("Bare")->AddComponent<SoundManager>();
    EXPECT_THROW(bare->PlayAudio(Bindings::Sounds::DummySound, false), std::out_of_range);

    Restart();
    Start();
    // Set before build() because the test needs the error from the deferred creation step to reach
    // it as an exception.
    session->engine.SetStrict(true);
    // The creation step runs when the scope closes.
    auto build = [] {
        engine::Engine::DeferAwakeScope awakes;
        auto* twice = engine::GameObject::Create("Twice")->AddComponent<SoundManager>();
        twice->audioConfiguration = {{Bindings::Sounds::DummySound, nullptr}, {Bindings::Sounds::DummySound, nullptr}};
    };
    EXPECT_THROW(build(), std::runtime_error);
}

} // namespace
