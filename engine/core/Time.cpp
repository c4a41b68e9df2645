/*
 * Static access to the clock, screen size and layer names that the single Engine instance holds;
 * nothing is stored here, so calls need that instance. Setters clamp or check what they are given
 * before writing, and a new value is seen by the next read.
 */
#include "engine/core/Time.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Layers.h"
#include "engine/core/EngineInternal.h"
#include "engine/core/Screen.h"

namespace engine {
namespace {
TimeState& T() { return Engine::Get().TimeData(); }
} // namespace

// During a fixed step this follows fixedTime, as deltaTime() follows the fixed step length, so the
// two agree.
float Time::time() { return float(T().inFixedStep ? T().fixedTime : T().time); }
float Time::unscaledTime() { return float(T().unscaledTime); }
float Time::deltaTime() { return T().inFixedStep ? T().fixedDeltaTime : T().deltaTime; }
float Time::unscaledDeltaTime() { return T().unscaledDeltaTime; }
float Time::fixedDeltaTime() { return T().fixedDeltaTime; }
float Time::fixedTime() { return float(T().fixedTime); }
float Time::timeScale() { return T().timeScale; }
float Time::realtimeSinceStartup() { return float(T().realtimeSinceStartup); }
float Time::maximumDeltaTime() { return T().maximumDeltaTime; }
int64_t Time::frameCount() { return T().frameCount; }
// Unlike time(), this stays on the frame's scaled time even inside a fixed step.
double Time::TimeAsDouble() { return T().time; }
double Time::RealtimeAsDouble() { return T().realtimeSinceStartup; }
void Time::SetTimeScale(float scale) { T().timeScale = std::max(0.0f, scale); }
// The floor of 0.1 ms keeps the step length above zero for zero or negative input.
void Time::SetFixedDeltaTime(float seconds) { T().fixedDeltaTime = std::max(1e-4f, seconds); }
void Time::SetMaximumDeltaTime(float seconds) { T().maximumDeltaTime = std::max(1e-4f, seconds); }

int Screen::Width() { return Engine::Get().screenWidth; }
int Screen::Height() { return Engine::Get().screenHeight; }
float Screen::Dpi() { return Engine::Get().screenDpi; }
void Screen::SetSize(int width, int height, float dpi) {
    auto& e = Engine::Get();
    // At least one pixel a side, so an aspect ratio never divides by zero.
    e.screenWidth = std::max(1, width);
    e.screenHeight = std::max(1, height);
    e.screenDpi = dpi;
}

int LayerMask::NameToLayer(std::string_view name) {
    // An empty name would otherwise match the first layer that has no name.
    if (name.empty()) return -1;
    auto& names = Engine::Get().Regs().layerNames;
    for (int i = 0; i < LAYER_COUNT; ++i)
        if (names[size_t(i)] == name) return i;
    return -1;
}
std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer >= LAYER_COUNT) return {};
    return Engine::Get().Regs().layerNames[size_t(layer)];
}
void LayerMask::SetLayerName(int layer, std::string name) {
    if (layer >= 0 && layer < LAYER_COUNT) Engine::Get().Regs().layerNames[size_t(layer)] = std::move(name);
}
uint32_t LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    uint32_t mask = 0;
    for (auto n : names) mask |= Bit(NameToLayer(n));
    return mask;
}

} // namespace engine
