#pragma once
// NoMoreCurrency: a floating "not enough coins" message. On activation its
// text fades in (0.1 s) while rising 5 units over 1 s, then fades out
// (0.1 s) and the message deactivates itself; on deactivation the text goes
// back to where it started.
#include "engine/core/Component.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Text.h"

namespace Zimra::Tech {

class NoMoreCurrency : public engine::Component {
public:
    static constexpr float RISE = 5.0f;

    engine::Ref<engine::ui::Text> m_Text;

    void OnEnable() override;
    void OnDisable() override;

private:
    float m_InitialYPos = 0.0f;
    engine::Sequence m_Sequence;
};

} // namespace Zimra::Tech
