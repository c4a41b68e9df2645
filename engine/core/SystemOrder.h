#pragma once
// The order of the engine's systems in one frame: Engine::Tick walks this
// table row by row. A row is either the engine's own work (input, starts,
// component callbacks, routines, destroys) or a slot where systems plug in
// with Engine::AddHook(EngineSystem, ...); a new system takes a row here
// rather than a bare number. The rows marked fixedStep run once per fixed
// step, as many times as the frame's time holds fixed steps.
//
// Pointer picking and the UI's pointer events run before the fixed steps (what
// a press hits is decided as the frame begins, before anything moves), and
// navigation after the routines, so that agents follow the destinations this
// frame's Update set.
#include <array>
#include <cstdint>

namespace engine {

enum class EngineSystem : uint8_t {
    Input,            // queued raw events applied, finger events delivered
    FrameStart,       // hooks that must see the frame before any system (recorders, overlays)
    PlatformPump,     // platform services (ads, store, analytics callbacks)
    PointerPicking,   // OnMouseDown / OnMouseUp on colliders under the pointer
    UiEvents,         // pointer and key events to the UI
    Starts,           // Start of newly active components
    FixedUpdate,      // FixedUpdate of components (per fixed step)
    Physics,          // the physics step (per fixed step)
    ContactDelivery,  // the step's trigger and collision callbacks (per fixed step)
    Update,           // Start of components activated in the fixed steps, then Update
    Routines,         // routines resumed, then Invoke calls due
    Navigation,       // agents move
    Tweens,
    LateUpdate,
    Cameras,          // camera brains follow their virtual cameras
    UiLayout,
    Render,
    Destroys,         // deferred destroys, a pending scene load, freed objects
    FrameEnd,         // hooks that must see the finished frame
    Count
};

struct SystemRow {
    EngineSystem system;
    const char* name;
    bool fixedStep;  // runs inside the fixed-step loop
    bool hooks;      // systems plug in here (else the engine's own work)
};

inline constexpr std::array<SystemRow, size_t(EngineSystem::Count)> SYSTEM_ORDER{{
    {EngineSystem::Input, "input", false, false},
    {EngineSystem::FrameStart, "frame start", false, true},
    {EngineSystem::PlatformPump, "platform pump", false, true},
    {EngineSystem::PointerPicking, "pointer picking", false, true},
    {EngineSystem::UiEvents, "UI events", false, true},
    {EngineSystem::Starts, "starts", false, false},
    {EngineSystem::FixedUpdate, "fixed update", true, false},
    {EngineSystem::Physics, "physics", true, true},
    {EngineSystem::ContactDelivery, "contact delivery", true, true},
    {EngineSystem::Update, "update", false, false},
    {EngineSystem::Routines, "routines", false, false},
    {EngineSystem::Navigation, "navigation", false, true},
    {EngineSystem::Tweens, "tweens", false, true},
    {EngineSystem::LateUpdate, "late update", false, false},
    {EngineSystem::Cameras, "cameras", false, true},
    {EngineSystem::UiLayout, "UI layout", false, true},
    {EngineSystem::Render, "render", false, true},
    {EngineSystem::Destroys, "destroys", false, false},
    {EngineSystem::FrameEnd, "frame end", false, true},
}};

// The table lists every system once, in the enum's order (checked here so
// that a row added to one and not the other does not build).
constexpr bool SystemOrderIsComplete() {
    for (size_t i = 0; i < SYSTEM_ORDER.size(); ++i)
        if (size_t(SYSTEM_ORDER[i].system) != i) return false;
    return true;
}
static_assert(SystemOrderIsComplete());

// The fixed-step rows are one run of rows (the loop repeats them together).
constexpr bool FixedStepsAreContiguous() {
    int runs = 0;
    for (size_t i = 0; i < SYSTEM_ORDER.size(); ++i)
        if (SYSTEM_ORDER[i].fixedStep && (i == 0 || !SYSTEM_ORDER[i - 1].fixedStep)) ++runs;
    return runs == 1;
}
static_assert(FixedStepsAreContiguous());

} // namespace engine
