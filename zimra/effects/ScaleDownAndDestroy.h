#pragma once
// ScaleDownAndDestroy: freezes the object's body, shrinks it to a tenth of
// its scale over m_ScaleTime and destroys it.
#include "engine/tween/Ease.h"
#include "zimra/effects/IStylishDestroyer.h"

namespace Zimra::Tech {

class ScaleDownAndDestroy : public IStylishDestroyer {
public:
    float m_ScaleTime = 0.5f;
    engine::Ease m_ScaleEase = engine::Ease::InSine;

protected:
    void HandleDestroy(engine::GameObject* object) override;
};

} // namespace Zimra::Tech
