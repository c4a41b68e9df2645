#pragma once
// The stand's HUD line ("WORLD 1   ZONES 4/12   SERVED 3"), rewritten when a
// number changes.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

namespace Popcorn::IdleArcade {

class StandWorld;

class StandCounter : public engine::Component {
public:
    engine::Ref<StandWorld> m_World;
    engine::Ref<engine::ui::Text> m_Text;
    void Update() override;

private:
    std::string m_Shown;
};

} // namespace Popcorn::IdleArcade
