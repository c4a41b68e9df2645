/*
 * Builds a list of ranked rows around the player and animates the player's climb through it. Init
 * loads or replaces the saved record, Update builds the list once a content parent is bound, and
 * MovePlayerToNewRank finds the target row, moves a floating copy there and saves. The row index
 * ties it together: added to m_BoardStartingRank it gives the rank, m_StartingScoreToItemNumber
 * finds it from a score, and ContentYForRow turns it into a scroll offset. Init must run before a
 * list is built, since it fetches the managers and seeds the random numbers.
 */
#include "zimra/ui/LeaderBoardManager.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <random>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiSystem.h"
#include "zimra/sdk/CurrencyManager.h"
#include "zimra/sdk/DBManager.h"
#include "zimra/sdk/Helper.h"
#include "zimra/sdk/ZimraSDK.h"
#include "zimra/ui/UiTemplates.h"

namespace Zimra::Tech {

namespace {
constexpr float LIFT_SCALE = 1.2f;
constexpr float LIFT_SECONDS = 0.3f;
// Shared by the rank count and the scroll, so that both start together.
constexpr float MOVE_DELAY = 0.2f;
constexpr float DUPLICATE_DELAY = 1.0f;
// Time away improves the rank by this much a minute, within these bounds.
constexpr double RANKS_PER_MINUTE_AWAY = 10;
constexpr int MIN_RANK_AWAY = 100;
constexpr int MAX_RANK_AWAY = 6000;
} // namespace

double LeaderBoardManager::Now() const {
    if (m_WallClock) return m_WallClock();
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

LeaderBoardManager::Payload LeaderBoardManager::DefaultPayload() {
    Payload p;
    p.LastEndingRank = int(m_Random.Range(m_StartingRankRange.x, m_StartingRankRange.y));
    p.LastRankTime = Now();
    return p;
}

void LeaderBoardManager::Init() {
    ZimraSDK* root = ZimraSDK::Instance();
    m_DBManager = root->GetManager<DBManager>();
    m_CurrencyManager = root->GetManager<CurrencyManager>();
    if (!m_DBManager || !m_CurrencyManager)
        throw std::logic_error("LeaderBoardManager: the SDK root has no DBManager or CurrencyManager");
    // With no seed set, two draws of the random device are joined into one 64-bit seed. This must
    // come before LoadRecord, which may draw a starting rank.
    m_Random.Seed(m_Seed ? m_Seed : (uint64_t(std::random_device{}()) << 32 | std::random_device{}()));
    LoadRecord();
    m_StartingScoreToItemNumber.clear();
    DetermineStartingRanks();
}

void LeaderBoardManager::LoadRecord() {
    const std::string key(DB_KEY);
    if (!m_DBManager->HasKey(DB_KEY)) {
        m_CurrentPayload = DefaultPayload();
        SaveRecord();
        return;
    }
    // Holds the reason the record cannot be used; empty means it is good. An exception while
    // reading ends up here too, so a bad record never stops Init.
    std::string damage;
    try {
        m_CurrentPayload = m_DBManager->GetPayload(DB_KEY, Payload{});
        if (m_CurrentPayload.LastEndingRank < 1)
            damage = "rank " + std::to_string(m_CurrentPayload.LastEndingRank) + " is below 1";
        else if (!std::isfinite(m_CurrentPayload.LastRankTime) ||
                 m_CurrentPayload.LastRankTime > Now() + MAX_CLOCK_SKEW_SECONDS)
            damage = "its time " + std::to_string(m_CurrentPayload.LastRankTime) + " lies in the future";
    } catch (const std::exception& e) {
        damage = e.what();
    }
    if (damage.empty()) return;
    engine::Log::Warning("LeaderBoardManager: the saved record " + key + " is damaged (" + damage +
                         "); starting from a fresh record");
    m_CurrentPayload = DefaultPayload();
    SaveRecord();
}

void LeaderBoardManager::SaveRecord() { m_DBManager->SetPayload(DB_KEY, m_CurrentPayload); }

// Turns the saved rank and the time since into the starting rank. Rank 1500 after 30 minutes gives
// 1500 - 300 = 1200; after 1000 minutes the result of -8500 is raised to 100. The outer min keeps
// time away from worsening a rank: a saved 50 stays 50.
void LeaderBoardManager::DetermineStartingRanks() {
    int rank = m_CurrentPayload.LastEndingRank;
    const double minutes = (Now() - m_CurrentPayload.LastRankTime) / 60.0;
    if (minutes > 1) {
        // Time away improves the rank, but never past the saved-rank floor.
        const double improved = double(rank) - minutes * RANKS_PER_MINUTE_AWAY;
        rank = std::min(rank, int(std::clamp(improved, double(MIN_RANK_AWAY), double(MAX_RANK_AWAY))));
    }
    m_PlayerStartingRank = rank;
    // Puts the player near the end of the list, leaving the better ranks above for the climb. With
    // 7 visible items the offset is 3 - 99 = -96, so player rank 1200 starts the board at 1104 and
    // the player sits in row 96.
    m_BoardStartingRank = m_PlayerStartingRank + m_MaxItemsInPanel / 2 - 99;
    m_CurrentScore = m_CurrencyManager->GetCurrencyCount(m_CurrencyType);
}

void LeaderBoardManager::Update() {
    // IsBuilt also turns false when another content parent is bound, which is how a new scene's
    // board gets its list.
    if (m_ContentParent && !IsBuilt()) BuildList();
}

std::string LeaderBoardManager::NextName() {
    if (m_NameGenerators.empty())
        throw std::logic_error("LeaderBoardManager: m_NameGenerators is empty; the rows need a name source");
    // The draw is used as an index, so it relies on the integer Range leaving out its upper end.
    const auto& generator = m_NameGenerators[size_t(m_Random.Range(0, int(m_NameGenerators.size())))];
    return generator->NextName();
}

// The offset that brings a row to the middle of the panel. By default row 3 gives -5000 and row 96
// gives -5000 + 100 * 93 = 4300.
float LeaderBoardManager::ContentYForRow(int row) const {
    return m_AnchoredContentYForFirstItem + m_ItemHeight * float(row - m_MaxItemsInPanel / 2);
}

// Checks its bindings before it removes the old rows, then makes the new ones from the best rank
// down. Old rows are destroyed immediately because the loop waits for ChildCount to fall.
void LeaderBoardManager::BuildList() {
    engine::ui::RectTransform* content = m_ContentParent.Get();
    if (!content) throw std::logic_error("LeaderBoardManager: BuildList needs m_ContentParent");
    if (m_ItemPrefab.empty()) throw std::logic_error("LeaderBoardManager: m_ItemPrefab names no row template");
    // A list of an earlier board of this scene goes first.
    if (m_YouCardDuplicate && m_YouCardDuplicate->GetTransform()->GetParent() == content->GetParent())
        engine::Destroy(m_YouCardDuplicate->GetGameObject());
    while (content->ChildCount() > 0) engine::DestroyImmediate(content->GetChild(0)->GetGameObject());
    m_YouCard.Reset();
    m_YouCardDuplicate.Reset();
    m_StartingScoreToItemNumber.clear();
    // Init did this too, but the balance and the time away may have changed since.
    DetermineStartingRanks();

    // Scores start 4 above the player's and drop by one after each run of rows, c counting the run
    // and g being its length. With g = 15, rows 0 to 14 show the top score and row 15 the next;
    // with g = 20 after that, the following drop is at row 36.
    int s = m_CurrentScore + 4;
    int g = m_Random.Range(15, 25);
    int c = 0;
    for (int i = 0; i < m_ItemsToGenerate; ++i) {
        engine::GameObject* row = UiTemplates::Instantiate(m_ItemPrefab, content);
        auto* item = row->GetComponent<LeaderBoardItemUI>();
        if (!item) throw std::logic_error("LeaderBoardManager: template " + m_ItemPrefab + " has no LeaderBoardItemUI");
        std::string name = NextName();
        const int rank = m_BoardStartingRank + i;
        if (rank == m_PlayerStartingRank) {
            m_YouCard = item;
            name = YOU;
        }
        // The test for 0 comes first because 0 % g is 0 and would drop the score at once. At the
        // player's own score c stays 0, so the score falls no further.
        if (c == 0 || c % g != 0) {
            if (s != m_CurrentScore) ++c;
        } else {
            g = m_Random.Range(20, 24);
            --s;
            // Records the first row of each score from 3 above the player's down to the player's
            // own. The last drop comes at row 24 + 3 * 24 = 96 at the latest, which is the
            // player's row by default.
            m_StartingScoreToItemNumber[s] = i;
            c = 0;
        }
        item->Init(rank, s, name);
    }
    content->SetAnchoredPosition({content->AnchoredPosition().x, ContentYForRow(m_PlayerStartingRank - m_BoardStartingRank)});
    m_Built = true;
    m_BuiltFor = content;
    m_DuplicateDue = m_Moving = false;
    engine::Ref<LeaderBoardManager> self = this;
    // Remembers which build started the timer: after a rebuild m_YouCard is another row, and the
    // old timer does nothing.
    engine::Ref<LeaderBoardItemUI> you = m_YouCard;
    Helper::ExecuteAfter(DUPLICATE_DELAY, [self, you] {
        if (!self || !you || self->m_YouCard.Get() != you.Get()) return;
        // Set even while the board is hidden, so that ShowBoard knows to make the copy.
        self->m_DuplicateDue = true;
        if (self->m_BoardPanel && self->m_BoardPanel->ActiveInHierarchy() && !self->m_YouCardDuplicate)
            self->MakeDuplicate();
    });
}

void LeaderBoardManager::MakeDuplicate() {
    if (!m_YouCard || !m_ContentParent) return;
    // The copy hangs beside the content, not in it, so scrolling the rows does not carry it along.
    engine::GameObject* copy = UiTemplates::Instantiate(m_ItemPrefab, m_ContentParent->GetParent());
    auto* item = copy->GetComponent<LeaderBoardItemUI>();
    item->Init(m_YouCard->Rank(), m_YouCard->Score(), YOU);
    m_YouCardDuplicate = item;
    PlaceDuplicate();
}

void LeaderBoardManager::PlaceDuplicate() {
    if (!m_YouCard || !m_YouCardDuplicate) return;
    auto* source = static_cast<engine::ui::RectTransform*>(m_YouCard->GetTransform());
    auto* rt = static_cast<engine::ui::RectTransform*>(m_YouCardDuplicate->GetTransform());
    // The row's size and position are read below, so its layout has to be up to date first.
    source->EnsureLayout();
    rt->SetAnchors(source->AnchorMin(), source->AnchorMax());
    rt->SetPivot(source->Pivot());
    rt->SetSizeDelta(source->Size());
    rt->SetPosition(source->Position());
}

void LeaderBoardManager::LayOut() {
    // Rows are laid out only while the board shows; a board shown this frame
    // is laid out now, so the floating copy finds the player's row.
    if (auto* ui = engine::ui::UiSystem::Find()) ui->UpdateLayout();
}

// The panel is activated before the layout, which skips a hidden board. Once a move has begun,
// neither the scroll offset nor the copy is reset, so the animation is not disturbed.
void LeaderBoardManager::ShowBoard() {
    if (!m_BoardPanel) return;
    m_BoardPanel->SetActive(true);
    if (!IsBuilt()) return;
    LayOut();
    // Until a rank change scrolls it, the board opens at the player's row.
    if (!m_Moving && m_ContentParent)
        m_ContentParent->SetAnchoredPosition(
            {m_ContentParent->AnchoredPosition().x, ContentYForRow(m_PlayerStartingRank - m_BoardStartingRank)});
    if (!m_YouCardDuplicate) {
        if (m_DuplicateDue) MakeDuplicate();
    } else if (!m_Moving) {
        PlaceDuplicate();
    }
}

void LeaderBoardManager::HideBoard() {
    if (m_BoardPanel) m_BoardPanel->SetActive(false);
}

void LeaderBoardManager::MovePlayerToNewRank(int acquiredScore) {
    if (!IsBuilt()) {
        if (!m_ContentParent) {
            engine::Log::Warning("LeaderBoardManager: MovePlayerToNewRank without a board; the rank stays");
            return;
        }
        BuildList();
    }
    // The score table has rows only for gains of 0 to 3; the lookup below would throw for others.
    if (acquiredScore < 0 || acquiredScore > MAX_ACQUIRED_SCORE) {
        engine::Log::Warning("LeaderBoardManager: a score gain of " + std::to_string(acquiredScore) +
                             " is outside 0.." + std::to_string(MAX_ACQUIRED_SCORE) + "; moving by the nearest");
        acquiredScore = std::clamp(acquiredScore, 0, MAX_ACQUIRED_SCORE);
    }
    // Lifted from where the player's row is now.
    if (m_BoardPanel && m_BoardPanel->ActiveInHierarchy()) LayOut();
    if (!m_YouCardDuplicate) MakeDuplicate();
    else PlaceDuplicate();
    // Stays set until the next BuildList.
    m_Moving = true;
    LeaderBoardItemUI* lifted = m_YouCardDuplicate.Get();
    engine::Transform* liftedTransform = lifted->GetTransform();
    // Taken before the lift starts, so the copy can return to it after the scroll.
    const engine::Vector3 scale = liftedTransform->LocalScale();
    engine::Tween::Scale(liftedTransform, scale * LIFT_SCALE, LIFT_SECONDS).SetTarget(lifted);

    // On a board starting at 1104, a gain of 2 whose first row is 36 gives rank 1140 and, by
    // default, a scroll to -1700.
    const int row = m_StartingScoreToItemNumber.at(m_CurrentScore + acquiredScore);
    int newRank = m_BoardStartingRank + row;
    m_LastShownRank = newRank;
    lifted->ChangeRank(newRank, MOVE_DELAY);
    // The floating copy now stands for the player, so the row left behind becomes an ordinary one.
    if (m_YouCard) m_YouCard->ChangeName(NextName());

    engine::ui::RectTransform* content = m_ContentParent.Get();
    engine::Ref<engine::Transform> liftedRef = liftedTransform;
    engine::Tween::ToAxis([content] { return content->AnchoredPosition(); },
                          [content](const engine::Vector2& p) { content->SetAnchoredPosition(p); }, 1,
                          ContentYForRow(row), m_ScrollTime)
        .SetDelay(MOVE_DELAY)
        .SetTarget(content->GetGameObject())
        .OnComplete([liftedRef, scale] {
            if (liftedRef) engine::Tween::Scale(liftedRef.Get(), scale, LIFT_SECONDS).SetTarget(liftedRef->GetGameObject());
        });

    // Affects only the saved rank, as the animation already has its target. Rank 40 gains 60 or
    // more and is saved as at least 100, with a random spread.
    if (newRank < SAVED_RANK_FLOOR) newRank += m_Random.Range(SAVED_RANK_FLOOR - newRank, SAVED_RANK_FLOOR);
    m_CurrentPayload.LastEndingRank = newRank;
    m_CurrentPayload.LastRankTime = Now();
    // Saved while the animation is still starting, so leaving early does not lose the new rank.
    SaveRecord();
    m_DBManager->CommitDB();
}

// Changes only the copy's display; m_CurrentScore stays, as the score table is built around it.
void LeaderBoardManager::IncrementScoreBy(int value) {
    if (m_YouCardDuplicate) m_YouCardDuplicate->ApplyScore(m_YouCardDuplicate->Score() + value);
}

engine::Transform* LeaderBoardManager::YourScoreTransform() const {
    return m_YouCardDuplicate ? m_YouCardDuplicate->ScoreTransform.Get() : nullptr;
}

} // namespace Zimra::Tech
