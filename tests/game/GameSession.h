#pragma once
// One run of the popcorn game for tests: an engine on the headless driver,
// platform services in a fresh folder with recording backends, the shipped
// assets, and helpers to build small worlds around single components.
#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <unistd.h>

#include <gtest/gtest.h>

#include "engine/assets/Assets.h"
#include "support/TempFolder.h"
#include "engine/core/Core.h"
#include "engine/platform/PlatformServices.h"
#include "engine/platform/RecordingHaptics.h"
#include "engine/platform/ScriptedAdMediation.h"
#include "game/content/Build.h"
#include "game/content/Scenes.h"
#include "game/content/Templates.h"
#include "zimra/sdk/AdsManager.h"
#include "zimra/sdk/CurrencyManager.h"
#include "zimra/sdk/EventManager.h"
#include "zimra/sdk/GlobalPoolManager.h"
#include "zimra/sdk/HapticManager.h"
#include "zimra/sdk/SdkPlatform.h"
#include "zimra/sdk/UIManager.h"
#include "zimra/sdk/ZimraSDK.h"

namespace gametest {

// A fresh data folder per test.
class TestFolder : public testsupport::TempFolder {
public:
    TestFolder() : TempFolder("popcorn-game") {}
};

class GameSession {
public:
    explicit GameSession(const std::filesystem::path& folder, float frame = 0.02f) : driver(engine, frame) {
        engine::Log::SetStderrLevel(engine::LogLevel::Warning);
        engine::Assets::SetRoot(POPCORN_ASSET_DIR);
        engine::PlatformSettings settings;
        settings.dataFolder = folder;
        settings.ads = "none";
        settings.audio = "none";
        platform = &Zimra::Tech::SdkPlatform::Install(settings);
        auto h = std::make_unique<engine::RecordingHaptics>();
        haptics = h.get();
        platform->SetHaptics(std::move(h));
        engine::Random::InitState(7);
    }

    // A root with the managers gameplay components use, and the kernel pool.
    Zimra::Tech::ZimraSDK* BuildRoot(int kernelPoolSize = 32) {
        Popcorn::Content::SetUpLayers();
        Popcorn::Content::RegisterMaterials();
        Popcorn::Content::RegisterTemplates();
        return Zimra::Tech::ZimraSDK::Build([&](Zimra::Tech::ZimraSDK& root) {
            root.m_InitOnAwake = true;
            root.AddAllNecessaryManagers();
            root.AddManagerOfType<Zimra::Tech::AdsManager>();
            auto* pools = root.AddManagerOfType<Zimra::Tech::GlobalPoolManager>();
            Popcorn::Content::AddKernelPool(pools, kernelPoolSize, 16);
            root.RefreshManagersList();
        });
    }

    template <class T>
    T* Manager() {
        return Zimra::Tech::ZimraSDK::Instance()->GetManager<T>();
    }

    engine::Engine engine;
    engine::HeadlessDriver driver;
    engine::PlatformServices* platform = nullptr;
    engine::RecordingHaptics* haptics = nullptr;
};

class GameTest : public ::testing::Test {
protected:
    TestFolder folder;
    std::unique_ptr<GameSession> session = std::make_unique<GameSession>(folder.Path());
    engine::HeadlessDriver& Driver() { return session->driver; }
};

} // namespace gametest
