#pragma once
// A running engine with an SDK root (payload store, events, currency,
// settings and the leaderboard on a clock the test sets), a screen canvas
// with a scrolling board and a row template, in a data folder that outlives
// the world, so a second world is a restart of the app.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Core.h"
#include "engine/platform/PlatformServices.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "support/TempFolder.h"
#include "zimra/sdk/CurrencyManager.h"
#include "zimra/sdk/DBManager.h"
#include "zimra/sdk/EventManager.h"
#include "zimra/sdk/SdkPlatform.h"
#include "zimra/sdk/SettingsManager.h"
#include "zimra/sdk/ZimraSDK.h"
#include "zimra/ui/LeaderBoardItemUI.h"
#include "zimra/ui/LeaderBoardManager.h"
#include "zimra/ui/UiTemplates.h"

namespace extrastest {

using namespace Zimra::Tech;
using engine::ui::RectTransform;

inline constexpr double NOW = 1.8e9;  // UTC seconds of the tests' "today"
inline constexpr float ROW = 100;

struct ExtrasWorld {
    engine::Engine engine;
    engine::HeadlessDriver driver{engine, 0.02f};
    double now = NOW;
    CurrencyManager* currency = nullptr;
    LeaderBoardManager* board = nullptr;
    DBManager* db = nullptr;
    engine::Transform* canvas = nullptr;
    RectTransform* content = nullptr;

    // prepare runs on the stored preferences and the save file before the SDK starts.
    explicit ExtrasWorld(const std::filesystem::path& folder, int stars = 0) {
        engine.SetStrict(true);
        engine::Log::SetStderrLevel(engine::LogLevel::Error);
        engine::PlatformSettings settings;
        settings.dataFolder = folder;
        settings.audio = "none";
        engine::PlatformServices& services = SdkPlatform::Install(settings);
        if (stars) services.Prefs().SetInt(CurrencyManager::KeyFor(Bindings::Currency::Star), stars);
        engine::Random::InitState(11);
        UiTemplates::Register("Row", [](engine::GameObject& root) {
            static_cast<RectTransform*>(root.GetTransform())->SetSizeDelta({600, ROW});
            root.AddComponent<engine::ui::LayoutElement>()->SetPreferredHeight(ROW);
            auto* item = root.AddComponent<LeaderBoardItemUI>();
            item->m_RankTMUI = engine::ui::CreateText("Rank", root.GetTransform(), "");
            item->m_NameTMUI = engine::ui::CreateText("Name", root.GetTransform(), "");
            item->m_ScoreTMUI = engine::ui::CreateText("Score", root.GetTransform(), "");
            item->ScoreTransform = item->m_ScoreTMUI->GetTransform();
        });
        canvas = engine::ui::CreateCanvas("Canvas")->GetTransform();
        auto* scroll = engine::ui::CreateScrollView("Board", canvas, {600, 7 * ROW});
        content = scroll->Content();
        ZimraSDK::Build([this](ZimraSDK& root) {
            root.m_InitOnAwake = true;
            db = root.AddManagerOfType<DBManager>();
            root.AddManagerOfType<EventManager>();
            currency = root.AddManagerOfType<CurrencyManager>();
            root.AddManagerOfType<SettingsManager>();
            board = root.AddManagerOfType<LeaderBoardManager>();
            board->m_WallClock = [this] { return now; };
            board->m_Seed = 11;
            board->m_AnchoredContentYForFirstItem = 0;
            board->m_ItemHeight = ROW;
            board->m_NameGenerators = {std::make_shared<engine::RandomNameGenerator>(5u)};
            root.RefreshManagersList();
        });
    }

    // Binds the board; the list is built on the next frame.
    void BindBoard() {
        board->m_BoardPanel = canvas->GetGameObject();
        board->m_ContentParent = content;
        board->m_ItemPrefab = "Row";
        driver.Frame();
    }
    LeaderBoardItemUI* Row(int i) const { return content->GetChild(size_t(i))->GetGameObject()->GetComponent<LeaderBoardItemUI>(); }
    std::string RankLabel(const LeaderBoardItemUI* item) const { return item->m_RankTMUI->GetText(); }
    LeaderBoardManager::Payload Saved() const {
        return db->GetPayload(LeaderBoardManager::DB_KEY, LeaderBoardManager::Payload{});
    }
};

// Stores a leaderboard record before a world starts.
inline void StoreRecord(const std::filesystem::path& folder, int rank, double time) {
    ExtrasWorld w(folder);
    w.db->SetPayload(LeaderBoardManager::DB_KEY, LeaderBoardManager::Payload{rank, time});
    w.db->CommitDB();
}

} // namespace extrastest
