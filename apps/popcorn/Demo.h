#pragma once
// The engine demo scene: a few lit objects in fog, steam particles, a line,
// two virtual cameras the brain blends between, and a canvas with a title,
// a filled meter, a button and a joystick. The game replaces it later; the
// window test renders it and looks at the picture.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class Scene;
class VirtualCamera;
class Transform;
} // namespace engine

namespace demo {

// Where things are, in the reference resolution (720 x 1280 pixels, origin
// bottom-left), so tests can find them on the screen.
inline constexpr float REFERENCE_WIDTH = 720.0f;
inline constexpr float REFERENCE_HEIGHT = 1280.0f;
inline constexpr engine::Vector2 BUTTON_CENTER{540.0f, 160.0f};
inline constexpr engine::Vector2 BUTTON_SIZE{240.0f, 110.0f};
inline constexpr engine::Vector2 JOYSTICK_CENTER{170.0f, 180.0f};
inline constexpr float JOYSTICK_SIZE = 220.0f;
inline constexpr engine::Vector2 TITLE_CENTER{360.0f, 1180.0f};
inline constexpr engine::Vector2 METER_CENTER{360.0f, 1090.0f};

inline constexpr engine::Color FOG_COLOR{0.80f, 0.87f, 0.95f, 1.0f};
inline constexpr engine::Color SKY_COLOR{0.45f, 0.62f, 0.85f, 1.0f};
inline constexpr engine::Color BUTTON_COLOR{1.0f, 0.55f, 0.10f, 1.0f};
inline constexpr engine::Color TITLE_COLOR{0.10f, 0.10f, 0.30f, 1.0f};

// Drives the demo: switches the virtual cameras back and forth, moves the
// ball with the joystick, and counts button clicks.
class DemoDirector : public engine::Component {
public:
    float switchEvery = 4.0f;  // seconds of game time between camera switches
    // Later than a short screenshot run can reach (8 frames of at most 1/3 s).
    float firstSwitchAfter = 3.0f;
    engine::Ref<engine::VirtualCamera> wide;
    engine::Ref<engine::VirtualCamera> close;
    engine::Ref<engine::Transform> ball;
    engine::Ref<engine::Component> joystick;  // the canvas's on-screen stick
    int clicks = 0;

    void Update() override;
    void OnButtonClicked();

private:
    float m_Timer = 0;
    bool m_CloseLive = false;
};

struct DemoOptions {
    bool grey = false;  // show the scene through the grey-scale full-screen filter
};

void BuildDemoScene(engine::Scene& scene, const DemoOptions& options = {});
// Adds "Demo" to the scene build list; returns its build index.
int RegisterDemoScene(DemoOptions options = {});

} // namespace demo
