#include "DemoCanvas.h"

#include "Demo.h"

namespace demo {

void BuildDemoCanvas(DemoDirector&) {}

engine::Vector2 JoystickValue(engine::Component*) { return {0, 0}; }

} // namespace demo
