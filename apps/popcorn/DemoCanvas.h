#pragma once
// The demo's canvas: title text, a filled meter, a button and a joystick.
#include <string>

#include "engine/core/Math.h"

namespace engine {
class Component;
}

namespace demo {

class DemoDirector;

void BuildDemoCanvas(DemoDirector& director);
// A text label standing in the 3D scene (a world-space canvas), turned to the camera's view direction.
void BuildWorldLabel(const std::string& text, engine::Vector3 position);
// The stick's value (-1..1 per axis); zero without a joystick.
engine::Vector2 JoystickValue(engine::Component* joystick);

} // namespace demo
