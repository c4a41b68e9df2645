#pragma once
// Plays a popcorn level the way a player would, by holding and releasing the
// pointer: for tests, the simulator's bots and the headless play mode.
//
//  - Idle never dips.
//  - Greedy holds whenever the ladle may dip and lifts it before debuff gates.
//  - Skilled also dips only while oil is under the ladle or about to be, so
//    kernels heat without the ladle idling low, and lifts earlier before gates.
// It reads the level as a player sees it: where the stations are relative to
// the ladle, and the corn master's state.
#include <vector>

#include "engine/core/Core.h"

namespace Popcorn {

class CornMaster;

class Autopilot {
public:
    enum class Style { Idle, Greedy, Skilled };
    explicit Autopilot(Style style) : m_Style(style) {}

    // The pointer state this frame should have.
    bool WantsHold() const;
    Style GetStyle() const { return m_Style; }

    // How far ahead (world units along the conveyor) a gate makes it lift.
    static constexpr float GATE_CLEARANCE = 5.0f;

private:
    // The level's gates and oil zones, found once per built level rather than
    // by a search of the whole scene (thousands of kernels) every frame.
    struct Stations {
        int64_t master = 0;
        const void* level = nullptr;
        std::vector<engine::Ref<engine::Transform>> gates, oil;
    };
    const Stations& Find(const CornMaster& master) const;

    Style m_Style;
    mutable Stations m_Stations;
};

} // namespace Popcorn
