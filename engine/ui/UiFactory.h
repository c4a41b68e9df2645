#pragma once
// Ready-made widget hierarchies with a plain default look, for code that
// builds UI (the game's screens, demos, tests). Each returns the main
// component; its object is GetGameObject(), its RectTransform GetTransform().
// Sizes are in canvas units; new elements sit at their parent's centre.
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Joystick.h"

namespace engine {
class Transform;
}

namespace engine::ui {

class Button;
class Dropdown;
class Image;
class InputField;
class ProgressBar;
class RectTransform;
class ScrollRect;
class Text;
class Toggle;

// A root canvas; screen-space ones get a CanvasScaler (720 x 1280 reference).
Canvas* CreateCanvas(const std::string& name, RenderMode mode = RenderMode::ScreenSpaceOverlay,
                     Transform* parent = nullptr);
// An empty element.
RectTransform* CreateRect(const std::string& name, Transform* parent, Vector2 size = {100, 100});
Image* CreateImage(const std::string& name, Transform* parent, Vector2 size = {100, 100},
                   Color color = Color::White());
Text* CreateText(const std::string& name, Transform* parent, const std::string& text, float fontSize = 32,
                 Vector2 size = {300, 60});
// A button: an image with a centred label child named "Text".
Button* CreateButton(const std::string& name, Transform* parent, const std::string& label,
                     Vector2 size = {240, 80});
// A toggle: a box ("Background") with a checkmark text ("Checkmark") and a label.
Toggle* CreateToggle(const std::string& name, Transform* parent, const std::string& label, bool isOn = true,
                     Vector2 size = {240, 60});
Dropdown* CreateDropdown(const std::string& name, Transform* parent, const std::vector<std::string>& options,
                         Vector2 size = {320, 70});
// An input field with a placeholder text; its text is clipped to the field.
InputField* CreateInputField(const std::string& name, Transform* parent, const std::string& placeholder,
                             Vector2 size = {400, 70});
// A horizontal bar with a filled image ("Fill") and a title label ("Title").
ProgressBar* CreateProgressBar(const std::string& name, Transform* parent, Vector2 size = {400, 40});
// A joystick: touch area (size) with a background (diameter) and a handle.
Joystick* CreateJoystick(const std::string& name, Transform* parent, JoystickType type = JoystickType::Fixed,
                         float diameter = 240, Vector2 areaSize = {0, 0});
// A scroll view: viewport with a RectMask2D, and a content that fits its
// rows (a vertical layout group with a content-size fitter when vertical).
ScrollRect* CreateScrollView(const std::string& name, Transform* parent, Vector2 size = {400, 600},
                             bool vertical = true);

} // namespace engine::ui
