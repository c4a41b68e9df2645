/*
 * Hands template name, position and rotation straight to the engine's prefab factory and returns
 * the object it makes, without keeping any state.
 */
#include "zimra/effects/InstantiatePrefab.h"

#include "engine/core/Prefabs.h"

namespace Zimra::Tech {

engine::GameObject* InstantiatePrefab::instantiate(std::string_view templateName, const engine::Vector3& position,
                                                   const engine::Quaternion& rotation) {
    return engine::Prefabs::Instantiate(templateName, position, rotation);
}

} // namespace Zimra::Tech
