/*
 * Runs the scene's extras around play: star awards, leaderboard wiring, the tutorial hand and the
 * grey filter. Stars are awarded and the filter is turned on only when the corn master reports the
 * game over, because screens are also enabled briefly while the scene starts. Stars are credited
 * on the first enable after that, while the rank change waits for the currency manager to report a
 * coin update.
 */
#include "game/popcorn/LevelRewards.h"

#include "engine/render/Camera.h"
#include "game/popcorn/CornMaster.h"
#include "game/popcorn/GameLoop.h"
#include "game/popcorn/Tray.h"
#include "zimra/sdk/CurrencyManager.h"
#include "zimra/sdk/ZimraSDK.h"
#include "zimra/ui/CurrentLevel.h"
#include "zimra/ui/GrayscaleScript.h"
#include "zimra/ui/LeaderBoardManager.h"

using namespace engine;
using namespace Zimra::Tech;

namespace Popcorn {

// Against minimums of 20, 30 delivered is a ratio of 1.5 and earns three stars, 27 is 1.35 and
// earns two, 25 is 1.25 and earns one. The first check also keeps zero out of the division.
int LevelStars::StarsFor(int delivered, int minimums) {
    if (minimums <= 0) return MAX_STARS;
    const float ratio = float(delivered) / float(minimums);
    if (ratio >= THREE_STAR_RATIO) return 3;
    if (ratio >= TWO_STAR_RATIO) return 2;
    return 1;
}

namespace {
// Screens are built shown and hidden at start; only a finished level counts.
bool LevelOver() {
    CornMaster* master = CornMaster::Instance();
    return master && master->gameOver;
}
} // namespace

void LevelStars::OnEnable() {
    if (m_Awarded || !LevelOver()) return;
    // Set before the award, so showing the screen again does not credit the stars twice.
    m_Awarded = true;
    int delivered = 0, minimums = 0;
    for (Tray* tray : FindObjectsOfType<Tray>(true)) {
        delivered += tray->cornCount;
        minimums += tray->minCorn;
    }
    m_Earned = StarsFor(delivered, minimums);
    for (size_t i = 0; i < m_StarPictures.size(); ++i)
        if (m_StarPictures[i]) m_StarPictures[i]->SetActive(int(i) < m_Earned);
    auto* currency = ZimraSDK::Instance()->GetManager<CurrencyManager>();
    if (!currency) return;
    currency->IncrementCurrencyCountBy(Bindings::Currency::Star, m_Earned);
    Log::Info("Level won with " + std::to_string(m_Earned) + " star(s): " + std::to_string(delivered) +
              " popped kernels delivered for minimums of " + std::to_string(minimums));
    // The rank changes once the level's coins are paid (CLAIM, No thanks or
    // NEXT LEVEL), so the board does not hide the meter while it swings.
    m_Currency = currency;
    // Subscribing after the star credit, and reacting to Coin alone, keeps the stars' own update
    // from starting the rank change.
    m_CoinHandler = currency->OnCurrencyUpdated.Add([this](Bindings::Currency c) {
        if (c == Bindings::Currency::Coin) PlayRankChange();
    });
}

void LevelStars::OnDisable() { StopListening(); }

void LevelStars::StopListening() {
    // Removing the handler matters because it captures this object; the zero id afterwards makes a
    // repeated call do nothing.
    if (m_Currency && m_CoinHandler) m_Currency->OnCurrencyUpdated.Remove(m_CoinHandler);
    m_CoinHandler = 0;
}

void LevelStars::PlayRankChange() {
    if (m_RankChanged) return;
    // The handler stays subscribed until the screen is disabled, so this flag stops later coin
    // updates from moving the player again.
    m_RankChanged = true;
    auto* board = ZimraSDK::Instance()->GetManager<LeaderBoardManager>();
    if (!board) return;
    // m_Board only decides whether the board is shown; rank and score change without it too.
    if (m_Board) board->ShowBoard();
    board->MovePlayerToNewRank(m_Earned);
    board->IncrementScoreBy(m_Earned);
}

void LeaderBoardBinder::Awake() {
    auto* board = ZimraSDK::Instance()->GetManager<LeaderBoardManager>();
    if (!board) return;
    board->m_BoardPanel = m_Panel;
    board->m_ContentParent = m_Content;
    board->m_ItemPrefab = m_RowTemplate;
}

void TutorialHand::Start() {
    // Other levels go through End as well, which hides a hand the scene left active and stops this
    // component's updates.
    if (CurrentLevelNumber("TutorialHand") != TUTORIAL_LEVEL) {
        End();
        return;
    }
    m_Showing = true;
    if (m_Hand) {
        m_Hand->SetActive(true);
        m_Hand->GetTransform()->SetLocalPosition(m_RestingLocalPosition);
    }
}

void TutorialHand::Update() {
    if (!m_Showing) return;
    CornMaster* master = CornMaster::Instance();
    const bool dipped = master && (master->laddleDipTimer >= 1.0f || (master->loop && master->loop->IsDipped()));
    if (dipped || (master && master->gameOver)) {
        End();
        return;
    }
    // Between touches the hand waits by the prompt.
    if (m_Hand && !m_Hand->ActiveSelf() && !(m_Marker && m_Marker->m_IsFingerDown)) {
        m_Hand->GetTransform()->SetLocalPosition(m_RestingLocalPosition);
        m_Hand->SetActive(true);
    }
}

void TutorialHand::End() {
    m_Showing = false;
    if (m_Marker) m_Marker->SetEnabled(false);
    if (m_Hand) m_Hand->SetActive(false);
    SetEnabled(false);
}

void GreyWhileShown::OnEnable() {
    if (LevelOver()) Set(true);
}
void GreyWhileShown::OnDisable() { Set(false); }

// Turning the filter off does not create one: a disable with no filter present leaves the camera
// as it was, and the first Set(true) adds it.
void GreyWhileShown::Set(bool on) {
    Camera* camera = Camera::Main();
    if (!camera) return;
    auto* grey = camera->GetComponent<GrayscaleScript>();
    if (!grey && on) {
        grey = camera->GetGameObject()->AddComponent<GrayscaleScript>();
        return;  // enabled as it is added
    }
    if (grey) grey->SetEnabled(on);
}

} // namespace Popcorn
