#pragma once
// The world pieces of a mode's HUD: the "WORLD #" label under the title and
// the new-world popup (a panel with "NEW WORLD!", the world's number and an
// OK button that closes it), shown once per newly reached world. Both read
// the world number from the SDK's level controller on their first frame.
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

// On a screen canvas (a mode HUD's, say).
WorldHud BuildWorldHud(engine::Transform* canvas);

} // namespace Popcorn::WorldMap
