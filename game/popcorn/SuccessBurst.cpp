/*
 * Lightens the backdrop, queues its delayed fade back and starts the popcorn throw on each enable;
 * disabling ends a fade that is still under way.
 */
#include "game/popcorn/SuccessBurst.h"

#include <stdexcept>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "zimra/effects/IStylishInstantiator.h"

using namespace engine;
using namespace Zimra::Tech;

namespace Popcorn {

void SuccessBurst::OnEnable() {
    auto* burst = GetComponent<IStylishInstantiator>();
    if (!burst) throw std::runtime_error("SuccessBurst on \"" + GetGameObject()->GetName() +
                                         "\": no IStylishInstantiator on the object");
    if (ui::Image* backdrop = m_Backdrop.Get()) {
        Color c = backdrop->GetColor();
        // Stored only while negative, so a later enable cannot take an already lightened alpha for
        // the backdrop's own.
        if (m_BackdropAlpha < 0) m_BackdropAlpha = c.a;
        c.a = m_ClearAlpha;
        backdrop->SetColor(c);
        Ref<ui::Image> target = backdrop;
        // Both lambdas hold a Ref and test it, so a step that runs after the image is gone writes
        // nothing.
        m_Fade = Tween::Fade([target] { return target ? target->GetColor() : Color{}; },
                             [target](const Color& v) { if (target) target->SetColor(v); }, m_BackdropAlpha,
                             m_FadeSeconds)
                     .SetDelay(m_HoldSeconds)
                     .SetTarget(backdrop);
    }
    Log::Info("Success burst: " + std::to_string(burst->ObjectCount) + " popcorn");
    burst->Instantiate();
}

void SuccessBurst::OnDisable() {
    // Left early: the backdrop is its own again.
    if (m_Fade) m_Fade.Kill(true);
}

} // namespace Popcorn
