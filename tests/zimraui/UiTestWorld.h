/*
 * Builds a headless engine with the SDK on top, so that UI tests can step time in frames of 0.02 s
 * and read the results directly. A test fixture inherits UiWorld, whose constructor installs the
 * platform services first, then the canvas, the SDK managers and the currency panel, and finally
 * runs one frame. Data goes to a temporary folder owned by the world, and haptics are recorded
 * instead of played. Tests set the level through the controller and read the balance and haptic
 * counts through the helpers.
 */
#pragma once
// A running engine with an SDK root (payload store, events, settings,
// haptics, currency with its HUD panel), recording haptics, a screen canvas
// with a coin source, and a level controller stand-in with a settable level.
#include <atomic>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

#include <gtest/gtest.h>

#include "engine/core/Core.h"
#include "engine/platform/PlatformServices.h"
#include "engine/platform/RecordingHaptics.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "zimra/sdk/CurrencyManager.h"
#include "zimra/sdk/DBManager.h"
#include "zimra/sdk/EventManager.h"
#include "zimra/sdk/HapticManager.h"
#include "zimra/sdk/IGameController.h"
#include "zimra/sdk/SdkPlatform.h"
#include "zimra/sdk/SettingsManager.h"
#include "zimra/sdk/UIManager.h"
#include "zimra/sdk/ZimraSDK.h"
#include "zimra/ui/CurrencyPanelUI.h"
#include "zimra/ui/UiTemplates.h"

namespace uitest {

using namespace Zimra::Tech;
using engine::ui::RectTransform;

// The level is the sole state kept. Collected currency reads as 0, writes to it and level
// completion are ignored, and there is no game config, so tests here must not rely on those.
struct LevelStandIn : IGameController {
    int level = 1;
    int CurrentLevelNumber() const override { return level; }
    void SetCurrentLevelNumber(int n) override { level = n; }
    int CurrencyCollectedInLevel() const override { return 0; }
    void SetCurrencyCollectedInLevel(int) override {}
    const GameConfig* GetGameConfig() const override { return nullptr; }
    void OnCompleteLevel(bool, int) override {}
};

class TempFolder {
public:
    TempFolder() {
        // Together with the process id, the counter keeps folders apart both within one test
        // program and between programs running side by side.
        static std::atomic<int> counter{0};
        m_Path = std::filesystem::temp_directory_path() /
                 ("popcorn-zimraui-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        // Process ids are reused, so a folder left by an earlier run could have the same name; it
        // is emptied first.
        std::filesystem::remove_all(m_Path);
        std::filesystem::create_directories(m_Path);
    }
    ~TempFolder() {
        // With an error code the removal reports failure instead of throwing, which a destructor
        // must not do.
        std::error_code ignored;
        std::filesystem::remove_all(m_Path, ignored);
    }
    const std::filesystem::path& Path() const { return m_Path; }

private:
    std::filesystem::path m_Path;
};

// UI objects get a RectTransform from the start, which is what makes the casts from Transform to
// RectTransform in these tests valid. A null parent makes a root object.
inline engine::GameObject* UiObject(const std::string& name, engine::Transform* parent) {
    return engine::GameObject::Create<RectTransform>(name, parent);
}

inline engine::ui::Text* Label(const std::string& name, engine::Transform* parent, const std::string& text = "") {
    auto* label = UiObject(name, parent)->AddComponent<engine::ui::Text>();
    label->SetText(text);
    return label;
}

// The engine is declared first, so it exists before the driver that refers to it and is destroyed
// last. The raw pointers refer to objects owned elsewhere and are not deleted here.
struct UiWorld {
    engine::Engine engine;
    engine::HeadlessDriver driver{engine, 0.02f};
    TempFolder data;
    engine::RecordingHaptics* haptics = nullptr;
    LevelStandIn controller;

    engine::Transform* canvas = nullptr;
    engine::Transform* source = nullptr;  // where coin bursts start
    CurrencyPanelUI* panel = nullptr;
    CurrencyManager* currency = nullptr;

    UiWorld() {
        engine.SetStrict(true);
        engine::PlatformSettings settings;
        settings.dataFolder = data.Path();
        settings.audio = "none";
        auto services = std::make_unique<engine::PlatformServices>(settings);
        auto recording = std::make_unique<engine::RecordingHaptics>();
        // The plain pointer is taken before ownership moves to the services; afterwards the
        // unique_ptr is empty.
        haptics = recording.get();
        services->SetHaptics(std::move(recording));
        // Installed before the SDK is built, so the managers find the recording haptics and the
        // temporary folder when they start.
        SdkPlatform::Install(std::move(services));

        UiTemplates::Register("Coin", [](engine::GameObject& root) { root.AddComponent<engine::ui::Image>(); });

        canvas = UiObject("Canvas", nullptr)->GetTransform();
        canvas->GetGameObject()->AddComponent<engine::ui::Canvas>();
        source = UiObject("CoinSource", canvas)->GetTransform();

        // The managers are added inside the build callback, and the list is refreshed once they
        // are in place.
        ZimraSDK::Build([this](ZimraSDK& root) {
            root.m_InitOnAwake = true;
            root.AddManagerOfType<DBManager>();
            root.AddManagerOfType<EventManager>();
            root.AddManagerOfType<SettingsManager>();
            root.AddManagerOfType<HapticManager>();
            currency = root.AddManagerOfType<CurrencyManager>();
            root.AddManagerOfType<UIManager>();
            root.RefreshManagersList();
        });
        // The SDK is given the address of a member, so changing controller.level in a test shows
        // up at the next read.
        ZimraSDK::Instance()->SetController(&controller);

        engine::GameObject* panelObject = UiObject("CurrencyPanel", canvas);
        static_cast<RectTransform*>(panelObject->GetTransform())->SetAnchoredPosition({200, 500});
        {
            engine::Engine::DeferAwakeScope awakes;  // the panel's parts first
            panel = panelObject->AddComponent<CurrencyPanelUI>();
            panel->CurrencyImage = UiObject("CoinIcon", panelObject->GetTransform())->AddComponent<engine::ui::Image>();
            panel->CurrencyText = Label("Balance", panelObject->GetTransform());
        }
        currency->m_CoinsUI = panel;
        // One frame lets the new components start before the test body runs.
        driver.Frame();
    }

    int Coins() const { return currency->GetCurrencyCount(Bindings::Currency::Coin); }
    int Played(engine::HapticKind kind) const {
        int n = 0;
        // Transient haptics are left out, so a count covers just the impacts of the given kind.
        for (const auto& p : haptics->History()) n += p.kind == kind && !p.transient;
        return n;
    }
};

} // namespace uitest
