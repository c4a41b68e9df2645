#pragma once
// LeaderBoardManager: a simulated, offline leaderboard (a manager of the SDK
// root). A list of m_ItemsToGenerate rows with invented names and scores is
// built around the player's score (the m_CurrencyType balance), the
// player's row reading "YOU"; MovePlayerToNewRank lifts a floating copy of
// that row, counts its rank up to the new place while the list scrolls
// there, and saves the new rank.
//
// Record "LeaderBoardSystem_DB_KEY": the rank after the last change and the
// wall-clock time of that change (UTC seconds), so the time-away rule works
// across restarts. A new record starts at a random rank in
// m_StartingRankRange, stamped with the present time. A damaged record (a
// rank below 1, a time more than MAX_CLOCK_SKEW_SECONDS in the future, or
// unreadable) is replaced by a fresh one with a warning.
//
// The rows belong to a scene: a scene binds its board (m_BoardPanel,
// m_ContentParent, the row template m_ItemPrefab) and the list is built on
// the next frame, from the record and the balance of that moment, opening
// at the player's row. A scene load that brings a new board builds it again;
// otherwise the list is built once. The floating copy appears a second
// after the build, or when the board shows after that.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/platform/RandomNameGenerator.h"
#include "engine/ui/RectTransform.h"
#include "zimra/sdk/Bindings.h"
#include "zimra/sdk/IZimraManager.h"
#include "zimra/ui/LeaderBoardItemUI.h"

namespace Zimra::Tech {

class DBManager;
class CurrencyManager;

class LeaderBoardManager : public engine::Component, public IZimraManager {
public:
    struct Payload {
        int LastEndingRank = 0;
        double LastRankTime = 0;  // UTC seconds
        static constexpr std::string_view SAVE_TYPE_TAG = "LeaderBoardManager.Payload";
        NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(Payload, LastEndingRank, LastRankTime)
    };

    static constexpr std::string_view DB_KEY = "LeaderBoardSystem_DB_KEY";
    static constexpr const char* YOU = "YOU";
    // The saved rank is never better than this; the animation may show one.
    static constexpr int SAVED_RANK_FLOOR = 100;
    static constexpr int MAX_ACQUIRED_SCORE = 3;
    static constexpr double MAX_CLOCK_SKEW_SECONDS = 300;

    // Authored.
    engine::Ref<engine::GameObject> m_BoardPanel;
    std::string m_ItemPrefab;  // a UI template whose root carries a LeaderBoardItemUI
    engine::Ref<engine::ui::RectTransform> m_ContentParent;
    int m_ItemsToGenerate = 100;
    engine::Vector2 m_StartingRankRange{1000, 2000};
    float m_AnchoredContentYForFirstItem = -5000;
    float m_ItemHeight = 100;
    int m_MaxItemsInPanel = 7;
    float m_ScrollTime = 1;
    Bindings::Currency m_CurrencyType = Bindings::Currency::Star;
    float m_ScoreIncrementToPersist = 3;  // kept for authoring; nothing reads it
    std::vector<std::shared_ptr<engine::RandomNameGenerator>> m_NameGenerators;
    // UTC seconds; the system clock unless set (tests).
    std::function<double()> m_WallClock;
    // The board's own random numbers (0: a fresh seed each run), apart from
    // the gameplay's, so a run replays the same with or without a board.
    uint64_t m_Seed = 0;

    // Run-time state.
    engine::Ref<LeaderBoardItemUI> m_YouCard;
    engine::Ref<LeaderBoardItemUI> m_YouCardDuplicate;
    Payload m_CurrentPayload;
    int m_BoardStartingRank = 200;
    int m_PlayerStartingRank = 200;
    int m_CurrentScore = 0;
    std::map<int, int> m_StartingScoreToItemNumber;

    void Init() override;
    void Update() override;

    void ShowBoard();
    void HideBoard();
    // acquiredScore outside 0..3 is clamped to that range (with a warning).
    void MovePlayerToNewRank(int acquiredScore);
    void IncrementScoreBy(int value);
    engine::Transform* YourScoreTransform() const;

    // The list for the bound board, now (otherwise the next frame does it).
    void BuildList();
    bool IsBuilt() const { return m_Built && m_BuiltFor == m_ContentParent.Get(); }
    // The rank the last move animated to, before the saved-rank floor.
    int LastShownRank() const { return m_LastShownRank; }

    std::string_view DBKey() const { return DB_KEY; }
    Payload DefaultPayload();
    double Now() const;

private:
    void LoadRecord();
    void SaveRecord();
    void DetermineStartingRanks();
    void MakeDuplicate();
    void PlaceDuplicate();
    void LayOut();
    std::string NextName();
    float ContentYForRow(int row) const;

    DBManager* m_DBManager = nullptr;
    CurrencyManager* m_CurrencyManager = nullptr;
    bool m_Built = false;
    bool m_DuplicateDue = false;  // a second has passed since the build
    bool m_Moving = false;
    engine::Ref<engine::Transform> m_BuiltFor;
    int m_LastShownRank = 0;
    engine::RandomSource m_Random;
};

} // namespace Zimra::Tech
