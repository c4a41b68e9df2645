// The developer menu: the five-second long press, the level override (stored,
// honoured by the level manager at the next load, cleared) and the wipe.
#include "ExtrasWorld.h"
#include "engine/assets/Assets.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "game/content/Build.h"
#include "game/content/Templates.h"
#include "zimra/levels/GameLevelManager.h"
#include "zimra/sdk/Constants.h"
#include "zimra/ui/CheatMenuSystem.h"
#include "zimra/ui/CheatMenuUI.h"

using namespace extrastest;

namespace {

engine::Vector2 Centre(engine::Component* c) {
    auto corners = static_cast<RectTransform*>(c->GetTransform())->GetWorldCorners();
    return engine::Vector2((corners[0] + corners[2]) * 0.5f);
}

class DeveloperMenu : public ::testing::Test {
protected:
    // Runs once per test by itself, and again by hand after a test replaces the world. It may
    // therefore rely only on w and must refill each pointer, since the old ones belonged to the
    // destroyed engine.
    void SetUp() override {
        engine::Assets::SetRoot(POPCORN_ASSET_DIR);
        // The level list's levels name the game's templates.
        Popcorn::Content::SetUpLayers();
        Popcorn::Content::RegisterMaterials();
        Popcorn::Content::RegisterTemplates();
        menuCanvas = engine::ui::CreateCanvas("Menu")->GetGameObject();
        // Starts hidden, so that an active canvas later can only mean that the menu was opened.
        menuCanvas->SetActive(false);
        button = engine::ui::CreateButton("Control", w->canvas, "HOLD");
        static_cast<RectTransform*>(button->GetTransform())->SetAnchoredPosition({0, 300});
        watcher = w->canvas->GetGameObject()->AddComponent<CheatMenuSystem>();
        watcher->m_CheatCanvas = menuCanvas;
        w->driver.Frame();
    }
    engine::Preferences& Prefs() { return SdkPlatform::Services().Prefs(); }
    // Opens the menu directly, without the long press. The dropdown and the log field are assigned
    // before the frame runs, and the tests read the level list only after it: the dropdown is
    // created with its placeholder alone.
    CheatMenuUI* Menu(const std::filesystem::path&) {
        menuCanvas->SetActive(true);
        auto* menu = menuCanvas->AddComponent<CheatMenuUI>();
        menu->m_LevelDropdown = engine::ui::CreateDropdown("Levels", menuCanvas->GetTransform(), {"Choose a level"});
        menu->m_EventLogger = engine::ui::CreateInputField("Log", menuCanvas->GetTransform(), "");
        w->driver.Frame();
        return menu;
    }

    // Declared before the world, so the folder exists when the world opens it and is removed only
    // after the world is gone. It also stays in place while a test swaps one world for another.
    testsupport::TempFolder folder{"popcorn-uiextras-menu"};
    std::unique_ptr<ExtrasWorld> w = std::make_unique<ExtrasWorld>(folder.Path());
    engine::GameObject* menuCanvas = nullptr;
    engine::ui::Button* button = nullptr;
    CheatMenuSystem* watcher = nullptr;
};

TEST_F(DeveloperMenu, OpensAfterFiveSecondsOnAControlAndStaysOpen) {
    const engine::Vector2 on = Centre(button), view{360, 100};
    w->driver.Press(on);
    w->driver.Seconds(4.9f);
    EXPECT_FALSE(menuCanvas->ActiveSelf()) << "just under five seconds";
    w->driver.Seconds(0.2f);
    EXPECT_TRUE(menuCanvas->ActiveSelf()) << "just over five seconds";
    w->driver.Release();
    w->driver.Seconds(1.0f);
    EXPECT_TRUE(menuCanvas->ActiveSelf()) << "stays open after release";
    watcher->CloseCheatMenu();
    EXPECT_FALSE(menuCanvas->ActiveSelf());

    // On the 3D view: never, however long; nor when it slides onto a control.
    w->driver.Press(view);
    w->driver.Seconds(2.0f);
    w->driver.Move(on);
    // These eight seconds on the control would be enough on their own. The menu staying shut shows
    // that the place where the press began decides, not where the finger rests.
    w->driver.Seconds(8.0f);
    EXPECT_FALSE(menuCanvas->ActiveSelf());
    w->driver.Release();
    w->driver.Frame();

    // A press that began on the control counts even when it slides off it:
    // only lifting a finger cancels.
    w->driver.Press(on);
    w->driver.Frame();
    w->driver.Move(view);
    w->driver.Seconds(5.2f);
    EXPECT_TRUE(menuCanvas->ActiveSelf());
    w->driver.Release();
    w->driver.Frame();
    watcher->CloseCheatMenu();

    // Lifting another finger cancels the pending press.
    w->driver.Press(on);
    w->driver.Seconds(1.0f);
    w->driver.Press(view, 1);
    w->driver.Frame();
    w->driver.Release(1);
    // The first finger is still down and has now been held for about seven seconds in all. Six of
    // them come after the other finger lifted, so the cancelled press must not start counting
    // again by itself.
    w->driver.Seconds(6.0f);
    EXPECT_FALSE(menuCanvas->ActiveSelf());
    w->driver.Release();
}

TEST_F(DeveloperMenu, TheOverrideIsStoredHonouredAtTheNextLoadAndCleared) {
    CheatMenuUI* menu = Menu(folder.Path());
    const auto& options = menu->m_LevelDropdown->Options();
    // The placeholder and ten levels, which makes an option's index equal to its level number: 3
    // is level3.
    ASSERT_EQ(options.size(), 11u);
    EXPECT_EQ(options[0], "Choose a level");
    EXPECT_EQ(options[1], "level1");
    EXPECT_EQ(options[10], "level10");
    EXPECT_EQ(menu->m_LevelDropdown->Value(), 0) << "no override: the placeholder";

    // With the placeholder still selected there is no level to store, so the call only explains
    // itself in the log field and writes no key.
    menu->OverrideLevel();
    EXPECT_EQ(menu->m_EventLogger->GetText(), "Select a level to override");
    EXPECT_FALSE(Prefs().HasKey(Constants::KEY_OVERRIDE_LEVEL_STRING));

    menu->m_LevelDropdown->SetValue(3);
    menu->OverrideLevel();
    EXPECT_EQ(menu->m_EventLogger->GetText(), "Set an override for level - level3");
    EXPECT_EQ(Prefs().GetString(Constants::KEY_OVERRIDE_LEVEL_STRING), "level3");

    // The level manager plays it; an unknown name plays the saved level.
    auto levelManager = [] {
        // The level list is assigned by hand, as this manager is created outside the SDK root. The
        // helper is used again after the restart, when the first manager has gone with its world.
        auto* levels = engine::GameObject::Create("Levels")->AddComponent<GameLevelManager>();
        levels->m_LevelListSO = engine::Assets::Load<LevelListSO>("levels/level_list.json");
        return levels;
    };
    GameLevelManager* levels = levelManager();
    ASSERT_TRUE(levels->StoredOverride());
    EXPECT_EQ(levels->StoredOverride()->AssetPath(), "levels/level3.json");

    // After a restart the menu shows the stored choice.
    w.reset();
    w = std::make_unique<ExtrasWorld>(folder.Path());
    SetUp();
    menu = Menu(folder.Path());
    EXPECT_EQ(menu->m_LevelDropdown->Value(), 3);
    menu->ResetOverrideLevel();
    EXPECT_FALSE(Prefs().HasKey(Constants::KEY_OVERRIDE_LEVEL_STRING));
    // Reload drops what is only in memory, so a key still missing afterwards shows that its
    // removal was written out.
    Prefs().Reload();
    EXPECT_FALSE(Prefs().HasKey(Constants::KEY_OVERRIDE_LEVEL_STRING)) << "saved";
    levels = levelManager();
    EXPECT_FALSE(levels->StoredOverride());
    // The key is present but matches no level in the list, which counts as having no override.
    Prefs().SetString(Constants::KEY_OVERRIDE_LEVEL_STRING, "level99");
    EXPECT_FALSE(levels->StoredOverride());
}

// Fills several stores first: currencies, plain keys, a setting and a database payload. The wipe
// must empty the preferences, bring the running managers back to their defaults and leave the
// database alone.
TEST_F(DeveloperMenu, WipeClearsEveryStoredPreferenceAndSaysWhich) {
    w->currency->SetCurrencyCount(Bindings::Currency::Coin, 500);
    w->currency->SetCurrencyCount(Bindings::Currency::Star, 9);
    Prefs().SetString(Constants::KEY_INVENTORY_BOUGHT, "[1,2]");
    Prefs().SetString(Constants::KEY_OVERRIDE_LEVEL_STRING, "level2");
    Prefs().SetInt("KEY_SOME_MODULE_FLAG", 1);
    Prefs().Save();
    auto* settings = ZimraSDK::Instance()->GetManager<SettingsManager>();
    // Moves the setting off its default, so that sound being on again at the end proves the wipe
    // reached the live manager and not just the stored value.
    settings->SetCanPlaySound(false);
    w->db->SetPayload("GameLevelManager_DB_Key", 5);
    std::string logged;
    // The sink writes to a local string by reference and must be removed before that string goes
    // out of scope. It keeps only the line that reports the wipe, which has to name each key
    // checked below.
    int sink = engine::Log::AddSink([&](engine::LogLevel, std::string_view text) {
        if (text.find("Developer menu cleared") != std::string_view::npos) logged = text;
    });
    CheatMenuUI* menu = Menu(folder.Path());
    menu->ClearStoredPreferences();
    engine::Log::RemoveSink(sink);

    for (const char* key : {"KEY_PREFIX_CURRENCY_MANAGER_CURRENCY_COUNT_Coin", "KEY_PREFIX_CURRENCY_MANAGER_CURRENCY_COUNT_Star",
                            "KEY_INVENTORY_BOUGHT", "KEY_OVERRIDE_LEVEL_STRING", "KEY_SOME_MODULE_FLAG",
                            "GAME_SETTING_PAYLOAD_KEY"})
        EXPECT_NE(logged.find(key), std::string::npos) << key << " in: " << logged;
    EXPECT_TRUE(Prefs().Keys().empty());
    Prefs().Reload();
    EXPECT_TRUE(Prefs().Keys().empty()) << "saved";
    // Asked of the manager that held 500 coins, so a count cached in memory would show up here.
    EXPECT_EQ(w->currency->GetCurrencyCount(Bindings::Currency::Coin), 0);
    EXPECT_EQ(w->currency->GetCurrencyCount(Bindings::Currency::Star), 0);
    EXPECT_TRUE(settings->CanPlaySound());
    EXPECT_EQ(w->db->GetPayload("GameLevelManager_DB_Key", 0), 5) << "progress is not a preference";
    EXPECT_EQ(menu->m_EventLogger->GetText(), "Stored preferences cleared");
}

} // namespace
