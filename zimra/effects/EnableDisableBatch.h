#pragma once
// EnableDisableBatch: activates or deactivates a list of scene objects in
// order (a screen switching its widget groups). Objects already destroyed
// are skipped.
#include <span>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace Zimra::Tech {

class EnableDisableBatch : public engine::Component {
public:
    static void enableBatch(std::span<const engine::Ref<engine::GameObject>> objects);
    static void disableBatch(std::span<const engine::Ref<engine::GameObject>> objects);
};

} // namespace Zimra::Tech
