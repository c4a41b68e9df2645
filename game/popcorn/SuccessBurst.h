#pragma once
// SuccessBurst: throws the success screen's burst of popcorn. It sits on the
// burst's object, beside an IStylishInstantiator (the throw) and an
// IStylishDestroyer (the removal); activating the object (the success
// screen's group) starts the burst. While the popcorn flies, the screen's
// backdrop stays light (m_ClearAlpha), so the burst shows through it; after
// m_HoldSeconds it fades back to its own alpha over m_FadeSeconds.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

namespace Popcorn {

class SuccessBurst : public engine::Component {
public:
    engine::Ref<engine::ui::Image> m_Backdrop;
    float m_ClearAlpha = 0.15f;
    float m_HoldSeconds = 3.0f;
    float m_FadeSeconds = 0.8f;

    void OnEnable() override;
    void OnDisable() override;

private:
    float m_BackdropAlpha = -1;  // the backdrop's own alpha, read the first time
    engine::Tween m_Fade;
};

} // namespace Popcorn
