/*
 * Tracks the runner along the spline and decides how the run ends. LateUpdate projects the player
 * onto the spline once and uses that for the distance, the camera rig and the win or fall test.
 * After End has set a result, the camera and distance still follow, but the run cannot end again.
 */
#include "game/runner/RunnerRun.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Text.h"
#include "zimra/levels/HCController.h"
#include "zimra/levels/SplineComponent.h"
#include "zimra/runner/RunnerPlayerController.h"
#include "zimra/sdk/CurrencyManager.h"
#include "zimra/sdk/HapticManager.h"
#include "zimra/sdk/ZimraSDK.h"

using namespace engine;
using namespace Zimra::Tech;

namespace Popcorn::Runner {

std::string_view RunnerRun::ResultName() const {
    switch (m_Result) {
    case RunResult::Won: return "win";
    case RunResult::Lost: return "lose";
    case RunResult::Playing: break;
    }
    return "none";
}

void RunnerRun::LateUpdate() {
    RunnerPlayerController* player = m_Player.Get();
    SplineComponent* spline = player ? player->Spline() : nullptr;
    if (!spline) return;
    const Vector3 pos = player->GetTransform()->Position();
    Transform* splineSpace = spline->GetTransform();
    // Project takes a point in the spline's own space, so the world position is converted first.
    const SplineProjection near = spline->GetSpline().Project(splineSpace->InverseTransformPoint(pos));
    const SplineSample sample = spline->EvaluateWorld(near.fraction);
    // The maximum keeps the distance from dropping: at length 200, fraction 0.5 gives 100, which
    // stays when the next one is 0.49.
    m_Distance = std::max(m_Distance, near.fraction * spline->GetSpline().Length());
    if (m_DistanceText && int(m_Distance) != m_ShownDistance) {
        m_ShownDistance = int(m_Distance);
        m_DistanceText->SetText(std::to_string(m_ShownDistance) + " m");
    }
    if (Transform* rig = m_CameraRig.Get()) {
        Vector3 forward = sample.forward;
        forward.y = 0;
        // Where the track runs almost straight up, the flattened direction is too short to
        // normalize, so the rig moves but keeps its rotation.
        if (glm::length(forward) > 1e-4f) rig->SetPositionAndRotation(pos, LookRotation(glm::normalize(forward), Vec3::Up));
        else rig->SetPosition(pos);
    }
    if (m_Result != RunResult::Playing) return;
    // A fall is measured from the track's height at the nearest point, so slopes do not trigger
    // it. Winning also needs a kinematic body, which a runner hit by RunnerKnocker no longer has.
    if (pos.y < sample.position.y - FALL_DEPTH) End(false);
    else if (player->RB() && player->RB()->IsKinematic() && near.fraction >= 0.999) End(true);
}

void RunnerRun::End(bool won) {
    m_Result = won ? RunResult::Won : RunResult::Lost;
    m_CoinsPaid = won ? m_Coins : 0;
    ZimraSDK* sdk = ZimraSDK::RecordedInstance();
    if (won)
        if (auto* currency = sdk ? sdk->GetManager<CurrencyManager>() : nullptr)
            currency->IncrementCurrencyCountBy(Bindings::Currency::Coin, m_CoinsPaid);
    if (auto* controller = sdk ? dynamic_cast<HCController*>(sdk->Controller()) : nullptr)
        controller->CompleteLevel(won, m_CoinsPaid);
    if (auto* haptics = sdk ? sdk->GetManager<HapticManager>() : nullptr)
        haptics->PlayHaptic(won ? HapticKind::Success : HapticKind::Failure);
    if (m_ResultText)
        m_ResultText->SetText(won ? "FINISH!\n+" + std::to_string(m_CoinsPaid) + " coins" : std::string("FELL OFF!"));
    if (m_ResultPanel) m_ResultPanel->SetActive(true);
}

} // namespace Popcorn::Runner
