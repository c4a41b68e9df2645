// The settings pop-out of the HUDs, the switches persisting across a
// restart, the game's sound clips, and the pop mixer's cap.
#include <algorithm>
#include <cmath>

#include "ShopWorld.h"
#include "game/popcorn/GameSounds.h"
#include "zimra/sdk/EventManager.h"
#include "zimra/sdk/ModuleConfig.h"
#include "zimra/sdk/SettingsManager.h"
#include "zimra/sdk/SoundManager.h"
#include "zimra/ui/SettingsHandler.h"
#include "zimra/ui/SettingsSwitch.h"

using namespace Zimra::Tech;

namespace shoptest {
namespace {

using SettingsSoundTest = ShopTest;

// Looks through the loaded scenes for the first object of that name, active or not, so a closed
// panel is found too; null when there is none.
engine::GameObject* Find(const char* path) { return Named(path); }
// A missing object and an inactive one both read false. A hidden check therefore means something
// only where the same path also reads true at another point of the test.
bool Shown(const char* path) {
    engine::GameObject* go = Named(path);
    return go && go->ActiveInHierarchy();
}

TEST_F(SettingsSoundTest, ThePopOutOpensClosesAndClosesOnATapOutsideTheUi) {
    for (const char* scene : {Popcorn::Content::GAME_SCENE, Popcorn::Content::SHOP_SCENE}) {
        SCOPED_TRACE(scene);
        Start();
        world->Load(scene);
        ASSERT_NE(Find("SettingsButton"), nullptr);
        auto* handler = Find("SettingsPanel")->GetComponent<SettingsHandler>();
        ASSERT_NE(handler, nullptr);
        EXPECT_FALSE(Shown("SettingsPanel/Panel"));  // starts closed

        world->Tap("SettingsButton");
        EXPECT_TRUE(handler->isSettingsOpen);
        EXPECT_TRUE(Shown("SettingsPanel/Panel"));
        world->Tap("SettingsPanel/Panel");  // on the panel: stays open
        EXPECT_TRUE(Shown("SettingsPanel/Panel"));
        world->Tap("SettingsButton");
        EXPECT_FALSE(Shown("SettingsPanel/Panel"));

        world->Tap("SettingsButton");
        // Pressed by screen position because there is no UI element to aim at: 360 is half of the
        // 720 wide screen. The frame between press and release lets the engine see both.
        world->driver.Press({360, 700});  // the 3D view in the middle
        world->driver.Frame();
        world->driver.Release();
        world->driver.Frame();
        EXPECT_FALSE(handler->isSettingsOpen);
        EXPECT_FALSE(Shown("SettingsPanel/Panel"));
        // Start builds the new World before its assignment drops the old one, so without this
        // reset two engines would be alive at once on the second pass.
        world.reset();
    }
}

TEST_F(SettingsSoundTest, HandlerGathersItsChildrenHiddenWhateverTheSceneLeftThem) {
    Start();
    world->Load(Popcorn::Content::SHOP_SCENE);
    engine::GameObject* go = nullptr;
    {
        engine::Engine::DeferAwakeScope awakes;
        go = engine::GameObject::Create("Popup");
        engine::GameObject::Create("A", go->GetTransform());
        engine::GameObject::Create("B", go->GetTransform());
        // Added after A and B so that both exist when the handler gathers its children. Nothing in
        // the test hides them, so the inactive state checked below is the handler's work.
        go->AddComponent<SettingsHandler>();
    }
    EXPECT_FALSE(go->GetTransform()->GetChild(0)->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(go->GetTransform()->GetChild(1)->GetGameObject()->ActiveSelf());
    EXPECT_EQ(go->GetComponent<SettingsHandler>()->childList.size(), 2u);
}

TEST_F(SettingsSoundTest, TheSwitchesWriteTheSettingsAndTheChoiceSurvivesARestart) {
    Start();
    world->Load(Popcorn::Content::GAME_SCENE);
    world->Tap("SettingsButton");
    EXPECT_TRUE(Shown("VibrationSwitch/On"));
    EXPECT_TRUE(Shown("SoundSwitch/On"));
    world->Tap("SoundSwitch");
    // Only the tapped setting may change; vibration keeps its value.
    EXPECT_FALSE(world->Manager<SettingsManager>()->CanPlaySound());
    EXPECT_TRUE(world->Manager<SettingsManager>()->CanPlayHaptik());
    EXPECT_TRUE(Shown("SoundSwitch/Off"));
    EXPECT_FALSE(Shown("SoundSwitch/On"));

    // Closed without a commit of its own: the switch committed already.
    Restart();
    // A different scene from the one where the switch was tapped, so the choice has to come from
    // the data folder and not from anything the first scene held.
    world->Load(Popcorn::Content::SHOP_SCENE);
    EXPECT_FALSE(world->Manager<SettingsManager>()->CanPlaySound());
    EXPECT_TRUE(world->Manager<SettingsManager>()->CanPlayHaptik());
    world->Tap("SettingsButton");
    EXPECT_TRUE(Shown("SoundSwitch/Off"));  // read on the first frame
    EXPECT_TRUE(Shown("VibrationSwitch/On"));
    // These two taps swap the stored pair from vibration on, sound off to vibration off, sound on.
    // A restart that fell back to both on, or kept the earlier pair, would fail one of the checks
    // below.
    world->Tap("VibrationSwitch");
    world->Tap("SoundSwitch");

    Restart();
    world->Load(Popcorn::Content::GAME_SCENE);
    EXPECT_TRUE(world->Manager<SettingsManager>()->CanPlaySound());
    EXPECT_FALSE(world->Manager<SettingsManager>()->CanPlayHaptik());
}

TEST_F(SettingsSoundTest, EverySoundOfTheModuleListShipsAndPopsStayUnderFullScaleTogether) {
    Start();
    world->Load(Popcorn::Content::GAME_SCENE);
    SoundManager* sounds = SoundManager::RecordedInstance();
    ASSERT_NE(sounds, nullptr);
    for (const std::string& name : ZimraSDKModuleConfig{}.Sounds) {
        // The one listed name that is not required to have a clip.
        if (name == "DummySound") continue;
        const engine::AudioClip* clip = sounds->Clip(*EnumFromName<Bindings::Sounds>(name));
        ASSERT_NE(clip, nullptr) << name;
        EXPECT_GT(clip->Seconds(), 0.03f) << name;
        EXPECT_LT(clip->Seconds(), 2.0f) << name;
    }
    float loudest = 0;
    for (Bindings::Sounds pop : Popcorn::Sfx::PopVoices().Variants())
        for (float s : *sounds->Clip(pop)->Samples()) loudest = std::max(loudest, std::abs(s));
    // The lower bound keeps silent clips from passing the limit below.
    EXPECT_GT(loudest, 0.05f);
    // Worst case: every voice plays the loudest sample at the same instant and the peaks add up.
    // With a cap of 10, a peak of 0.1 would just pass, so raising the cap calls for quieter clips.
    EXPECT_LE(loudest * float(Popcorn::Sfx::MAX_POPS), 1.0f) << "a full set of pops would clip";
}

TEST_F(SettingsSoundTest, ThePopMixerPlaysAtMostItsCapAtOnceAndOnlyWithSoundOn) {
    Start();
    world->Load(Popcorn::Content::GAME_SCENE);
    // Counts over the whole history, which is not cleared during the test, so later expectations
    // are running totals.
    auto pops = [&] {
        return std::count_if(world->audio->History().begin(), world->audio->History().end(),
                             [](const auto& p) { return p.clip.find("KernelPop") != std::string::npos; });
    };
    // No frame runs between the calls, so no voice can end and free its place.
    for (int i = 0; i < 200; ++i) Popcorn::Sfx::Pop();  // a whole batch popping at once
    EXPECT_EQ(pops(), Popcorn::Sfx::MAX_POPS);
    std::set<std::string> variants;
    for (const auto& p : world->audio->History()) variants.insert(p.clip);
    EXPECT_GE(variants.size(), 2u) << "pops should vary";

    world->driver.Seconds(0.2f);  // the first ones have ended
    for (int i = 0; i < 200; ++i) Popcorn::Sfx::Pop();
    EXPECT_EQ(pops(), 2 * Popcorn::Sfx::MAX_POPS);

    world->Manager<SettingsManager>()->SetCanPlaySound(false);
    // Lets the second set end as well, so that the silence below is due to the setting and not to
    // a full mixer.
    world->driver.Seconds(0.2f);
    Popcorn::Sfx::Pop();
    Popcorn::Sfx::Play(Bindings::Sounds::LevelWin);
    // Compares the whole history and not pops(), which would miss a LevelWin clip.
    EXPECT_EQ(world->audio->History().size(), size_t(2 * Popcorn::Sfx::MAX_POPS));
    world->Manager<SettingsManager>()->SetCanPlaySound(true);

    // The level hears debuffs on the event bus.
    world->Manager<EventManager>()->TriggerEvent(Bindings::Events::OnDebuff);
    ASSERT_FALSE(world->audio->History().empty());
    EXPECT_NE(world->audio->History().back().clip.find("DebuffHit"), std::string::npos);
    // Buttons tap.
    world->Tap("SettingsButton");
    EXPECT_NE(world->audio->History().back().clip.find("ButtonTap"), std::string::npos);
}

TEST_F(SettingsSoundTest, SoundsStaySilentWithoutASoundManagerOrAClip) {
    Start();
    // Sets up the SDK root without loading a scene, so no scene brings a sound manager with it.
    ZimraSDK::Build([](ZimraSDK& root) {
        root.m_InitOnAwake = true;
        root.AddAllNecessaryManagers();
        root.RefreshManagersList();
    });
    EXPECT_FALSE(SoundManager::Play(Bindings::Sounds::LevelWin));
    // Returns nothing to check; it must get through without a manager and leave the history empty.
    Popcorn::Sfx::Pop();
    auto* bare = engine::GameObject::Create("Sounds")->AddComponent<SoundManager>();
    // The new manager records itself as the instance on being added. It was given no clips, so the
    // next Play is refused for want of a clip and no longer for want of a manager.
    ASSERT_EQ(SoundManager::RecordedInstance(), bare);
    EXPECT_FALSE(SoundManager::Play(Bindings::Sounds::LevelWin));
    EXPECT_TRUE(world->audio->History().empty());
}

} // namespace
} // namespace shoptest
