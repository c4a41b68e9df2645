/*
 * Settles a run once and from then on just keeps the chain counter going. Two paths end it: the
 * stack's emptied event calls Lose, and Update calls Win or Lose when the player reaches the
 * finish. Both are closed once the result leaves Playing, Lose by its own test and Win by the one
 * in Update, so whichever path comes first decides.
 */
#include "game/forwardstack/ForwardStackRun.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "zimra/forwardstack/ForwardStackController.h"
#include "zimra/forwardstack/StackManager.h"
#include "zimra/sdk/CurrencyManager.h"
#include "zimra/sdk/DBManager.h"
#include "zimra/sdk/HapticManager.h"
#include "zimra/sdk/ZimraSDK.h"

using namespace engine;
using namespace Zimra::Tech;

namespace Popcorn::ForwardStack {

std::string_view ForwardStackRun::ResultName() const {
    switch (m_Result) {
    case RunResult::Won: return "win";
    case RunResult::Lost: return "lose";
    case RunResult::Playing: break;
    }
    return "none";
}

int ForwardStackRun::ChainLength() const {
    StackManager* stack = m_Player ? m_Player->GetStackManager() : nullptr;
    return stack ? int(stack->Count()) : 0;
}

void ForwardStackRun::Start() {
    if (StackManager* stack = m_Player ? m_Player->GetStackManager() : nullptr)
        m_EmptiedId = stack->OnChainEmptied().Add([this] { Lose(); });
}

// The listener holds a plain this pointer, so it has to come off the event before the component
// goes.
void ForwardStackRun::OnDestroy() {
    if (StackManager* stack = m_Player ? m_Player->GetStackManager() : nullptr)
        stack->OnChainEmptied().Remove(m_EmptiedId);
}

void ForwardStackRun::Update() {
    const int chain = ChainLength();
    // The shown value starts at -1, so the first update with a text writes even x0.
    if (chain != m_ShownChain && m_ChainText) {
        m_ShownChain = chain;
        m_ChainText->SetText("x" + std::to_string(chain));
    }
    if (m_Result == RunResult::Playing && m_Player && m_Player->ReachedFinish()) {
        if (chain > 0) Win();
        else Lose();
    }
}

void ForwardStackRun::Win() {
    m_Result = RunResult::Won;
    // Paid by the chain as it stands now: 7 nodes at 5 coins give 35.
    m_CoinsPaid = ChainLength() * m_CoinsPerNode;
    ZimraSDK* sdk = ZimraSDK::RecordedInstance();
    if (auto* currency = sdk ? sdk->GetManager<CurrencyManager>() : nullptr)
        currency->IncrementCurrencyCountBy(Bindings::Currency::Coin, m_CoinsPaid);
    if (auto* db = sdk ? sdk->GetManager<DBManager>() : nullptr) {
        Payload stored = db->GetPayload(DB_KEY, Payload{});
        // A replay doesn't set progress back: with 5 stored, winning level 2 writes nothing, while
        // winning level 5 stores 6.
        if (stored.CurrentLevelNumber <= m_LevelNumber) db->SetPayload(DB_KEY, Payload{m_LevelNumber + 1});
    }
    if (auto* haptics = sdk ? sdk->GetManager<HapticManager>() : nullptr) haptics->PlayHaptic(HapticKind::Success);
    ShowResult("FINISH!\n+" + std::to_string(m_CoinsPaid) + " coins");
}

void ForwardStackRun::Lose() {
    if (m_Result != RunResult::Playing) return;
    m_Result = RunResult::Lost;
    if (m_Player) m_Player->MoveEnabled = false;
    ZimraSDK* sdk = ZimraSDK::RecordedInstance();
    if (auto* haptics = sdk ? sdk->GetManager<HapticManager>() : nullptr) haptics->PlayHaptic(HapticKind::Failure);
    ShowResult("GAME OVER");
}

void ForwardStackRun::ShowResult(std::string text) {
    if (m_ResultText) m_ResultText->SetText(std::move(text));
    if (m_ResultPanel) m_ResultPanel->SetActive(true);
}

} // namespace Popcorn::ForwardStack
