#pragma once
// ObjectInstantiater: declares a named object to create under a parent at
// creation, activation or the first frame. Its creation step is deliberately
// empty, so it creates nothing: scenes keep it as an authored placeholder.
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace Zimra::Tech {

class ObjectInstantiater : public engine::Component {
public:
    enum class StateEvent : uint8_t { AWAKE = 0, ON_ENABLE = 1, START = 2 };

    std::string m_ObjectToInstantiate;
    engine::Ref<engine::Transform> m_ParentTransform;
    StateEvent m_InstantiateOn = StateEvent::AWAKE;

    void Awake() override {
        if (m_InstantiateOn == StateEvent::AWAKE) InstantiateObject();
    }
    void OnEnable() override {
        if (m_InstantiateOn == StateEvent::ON_ENABLE) InstantiateObject();
    }
    void Start() override {
        if (m_InstantiateOn == StateEvent::START) InstantiateObject();
    }

private:
    void InstantiateObject() {}  // inert by design
};

} // namespace Zimra::Tech
