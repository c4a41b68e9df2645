#pragma once
// A tray on the conveyor: counts popped kernels landing in it, each kernel
// once (one that bounces out and falls back in is not counted again), shows
// the count against its minimum, bobs while popcorn arrives, and at the end of a collect
// says whether it is full enough (closing its cover if so).
//
// Layout: this component sits on the tray's trigger; its parent is the tray
// body (a kinematic rigid body); the body's parent is the holder on the conveyor.
#include <unordered_set>

#include "engine/core/Core.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Text.h"

namespace Popcorn {

class Tray : public engine::Component {
public:
    // The share of the screen's height, from the top, that the HUD's top bar covers.
    static constexpr float TOP_BAR_SHARE = 0.12f;
    int minCorn = 600;
    engine::Ref<engine::ui::Text> counter;
    engine::Ref<engine::Transform> cover;

    int cornCount = 0;
    engine::Ref<engine::GameObject> dummy;
    engine::Ref<engine::Rigidbody> rb;
    engine::Vector3 pos{0};
    engine::Vector3 pos2{0};
    float pingPongY = 0.0f;
    bool shake = false;
    bool shake2 = false;

    void Start() override;
    void FixedUpdate() override;
    void LateUpdate() override;
    void OnTriggerEnter(engine::Collider& c) override;

    bool GoodToGo();
    // Whether this kernel has been counted here.
    bool Counted(const engine::Object& kernel) const { return m_Counted.count(kernel.GetInstanceID()) != 0; }
    std::string CounterText() const;

private:
    engine::Routine StopShake(float seconds);
    void ShowCount();

    std::unordered_set<int64_t> m_Counted;  // instance ids of the kernels counted
};

} // namespace Popcorn
