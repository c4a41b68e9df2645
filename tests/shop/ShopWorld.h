#pragma once
// The game's content on a headless engine for the shop's tests: platform
// services in a test folder (recording audio and analytics, scripted ads
// when asked for), the game registered, and helpers to tap UI elements and
// to start the engine again on the same data folder.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/assets/Assets.h"
#include "engine/core/Core.h"
#include "engine/platform/PlatformServices.h"
#include "engine/platform/RecordingAnalytics.h"
#include "engine/platform/RecordingAudio.h"
#include "engine/platform/ScriptedAdMediation.h"
#include "engine/ui/RectTransform.h"
#include "game/content/Scenes.h"
#include "support/TempFolder.h"
#include "zimra/sdk/CurrencyManager.h"
#include "zimra/sdk/SdkPlatform.h"
#include "zimra/sdk/ZimraSDK.h"

namespace shoptest {

class TestFolder : public testsupport::TempFolder {
public:
    TestFolder() : TempFolder("popcorn-shop") {}
};

// An object of the loaded scenes by name, active or not; "Parent/Child"
// names a child of the first object called Parent.
inline engine::GameObject* Named(std::string_view path) {
    const size_t slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    engine::GameObject* hit = nullptr;
    std::function<void(engine::GameObject*)> walk = [&](engine::GameObject* go) {
        if (hit) return;
        if (go->GetName() == head) {
            hit = go;
            return;
        }
        for (engine::Transform* c : go->GetTransform()->Children()) walk(c->GetGameObject());
    };
    engine::Engine::Get().ForEachRootInLoadedScenes([&](engine::GameObject* root) {
        walk(root);
        return hit == nullptr;
    });
    if (!hit || slash == std::string_view::npos) return hit;
    engine::Transform* child = hit->GetTransform()->Find(path.substr(slash + 1));
    return child ? child->GetGameObject() : nullptr;
}

struct World {
    explicit World(const std::filesystem::path& folder, bool scriptedAds) : driver(engine, 0.02f) {
        engine::Log::SetStderrLevel(engine::LogLevel::Error);
        engine::Assets::SetRoot(POPCORN_ASSET_DIR);
        engine::Screen::SetSize(720, 1280);
        engine::PlatformSettings settings;
        settings.dataFolder = folder;
        settings.ads = "none";
        settings.audio = "none";
        platform = &Zimra::Tech::SdkPlatform::Install(settings);
        auto a = std::make_unique<engine::RecordingAnalytics>();
        analytics = a.get();
        platform->SetAnalytics(std::move(a));
        auto s = std::make_unique<engine::RecordingAudio>();
        audio = s.get();
        platform->SetAudio(std::move(s));
        if (scriptedAds) {
            auto ad = std::make_unique<engine::ScriptedAdMediation>();
            ads = ad.get();
            platform->SetAds(std::move(ad));
        }
        Popcorn::Content::RegisterGame();
    }

    void Load(const char* scene, int frames = 5) {
        engine::SceneManager::LoadScene(scene);
        driver.Frames(frames);
    }

    template <class T>
    T* Manager() {
        return Zimra::Tech::ZimraSDK::Instance()->GetManager<T>();
    }
    int Coins() { return Manager<Zimra::Tech::CurrencyManager>()->GetCurrencyCount(Zimra::Tech::Bindings::Currency::Coin); }

    // A press and a release at the centre of a UI element, as a finger gives them.
    void Tap(engine::GameObject* go) {
        ASSERT_NE(go, nullptr);
        auto* rt = dynamic_cast<engine::ui::RectTransform*>(go->GetTransform());
        ASSERT_NE(rt, nullptr) << go->GetPath();
        auto corners = rt->GetWorldCorners();
        engine::Vector2 centre{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
        driver.Press(centre);
        driver.Frame();
        driver.Release();
        driver.Frame();
    }
    void Tap(const char* name) { Tap(Named(name)); }

    std::vector<std::string> DesignEvents() const {
        std::vector<std::string> out;
        for (const auto& e : analytics->Events())
            if (e.kind == engine::AnalyticsEvent::Kind::Design) out.push_back(e.id);
        return out;
    }

    engine::Engine engine;
    engine::HeadlessDriver driver;
    engine::PlatformServices* platform = nullptr;
    engine::RecordingAnalytics* analytics = nullptr;
    engine::RecordingAudio* audio = nullptr;
    engine::ScriptedAdMediation* ads = nullptr;
};

class ShopTest : public ::testing::Test {
protected:
    void Start(bool scriptedAds = false) { world = std::make_unique<World>(folder.Path(), scriptedAds); }
    // The program closing and starting again on the same data folder.
    void Restart(bool scriptedAds = false) {
        world->engine.SendApplicationQuit();
        world.reset();
        Start(scriptedAds);
    }
    void TearDown() override { world.reset(); }

    TestFolder folder;
    std::unique_ptr<World> world;
};

} // namespace shoptest
