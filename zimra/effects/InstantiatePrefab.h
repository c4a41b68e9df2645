#pragma once
// InstantiatePrefab: a copy of a template at a world position and rotation.
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace Zimra::Tech {

class InstantiatePrefab : public engine::Component {
public:
    static engine::GameObject* instantiate(std::string_view templateName, const engine::Vector3& position,
                                           const engine::Quaternion& rotation);
};

} // namespace Zimra::Tech
