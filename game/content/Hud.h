#pragma once
// UI building blocks for the game's canvases (screen space, 720x1280 reference).
#include <string>

#include "engine/assets/Sprite.h"
#include "engine/core/Core.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Popcorn::Content {

engine::ui::RectTransform* UiNode(engine::Transform* parent, std::string name, engine::Vector2 anchor,
                                  engine::Vector2 position, engine::Vector2 size);
engine::GameObject* ScreenCanvas(std::string name, int sortOrder);
engine::ui::Text* Label(engine::Transform* parent, std::string name, std::string text, engine::Vector2 anchor,
                        engine::Vector2 position, engine::Vector2 size, float fontSize,
                        engine::Color color = engine::Color::White(), bool bold = true);
engine::ui::Image* Picture(engine::Transform* parent, std::string name, const std::string& spritePath,
                           engine::Vector2 anchor, engine::Vector2 position, engine::Vector2 size,
                           engine::Color color = engine::Color::White());
// The rounded panel picture (64 pixels, corners of 13), nine-sliced so its
// corners and edges are drawn at their size however large the panel is.
inline constexpr float PANEL_BORDER = 16.0f;
engine::ui::Image* Panel(engine::Transform* parent, std::string name, engine::Vector2 anchor, engine::Vector2 position,
                         engine::Vector2 size, engine::Color color = engine::Color::White());
engine::ui::Button* TextButton(engine::Transform* parent, std::string name, std::string text, engine::Vector2 anchor,
                               engine::Vector2 position, engine::Vector2 size, engine::Color color, float fontSize = 40);
engine::Sprite SpriteAt(const std::string& path);

} // namespace Popcorn::Content
