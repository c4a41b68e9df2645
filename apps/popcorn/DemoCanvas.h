#pragma once
// The demo's canvas: title text, a filled meter, a button and a joystick.
#include "engine/core/Math.h"

namespace engine {
class Component;
}

namespace demo {

class DemoDirector;

void BuildDemoCanvas(DemoDirector& director);
// The stick's value (-1..1 per axis); zero without a joystick.
engine::Vector2 JoystickValue(engine::Component* joystick);

} // namespace demo
