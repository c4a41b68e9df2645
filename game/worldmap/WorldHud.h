#pragma once
// The world pieces of a mode's HUD: the "WORLD #" label under the title and
// the new-world popup (a panel with "NEW WORLD!", the world's number and an
// OK button that closes it), shown once per newly reached world. Both read
// the world number on their first frame (see WorldPopups.h).
#include "engine/core/Math.h"

namespace engine {
class Transform;
}

namespace Zimra::Tech::IdleArcade {
class CurrentWorldNumber;
class NewWorldPopup;
}

namespace Popcorn::WorldMap {

struct WorldHud {
    Zimra::Tech::IdleArcade::CurrentWorldNumber* label = nullptr;
    Zimra::Tech::IdleArcade::NewWorldPopup* popup = nullptr;
};

// On a screen canvas (a mode HUD's, say); the label hangs from the top edge at labelAt.
WorldHud BuildWorldHud(engine::Transform* canvas, engine::Vector2 labelAt = {0, -205});

} // namespace Popcorn::WorldMap
