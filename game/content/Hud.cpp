/*
 * Builds the UI pieces that canvases are put together from, each helper resting on a simpler one.
 * UiNode makes a placed rectangle, Label and Picture add a graphic to one, Panel turns a picture
 * into a sliced background, and TextButton puts a button and its label on a panel. The helpers
 * return the component or object they made, so callers can go on configuring it. Graphics come
 * with raycasts off, and TextButton turns them on again for its background alone.
 */
#include "game/content/Hud.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"

using namespace engine;

namespace Popcorn::Content {

// Both anchor corners get the same point, so the size delta is the node's actual size, whatever
// the parent measures. With anchor {0.5, 1} and position {0, -40} the node's centre lies 40 units
// below the middle of the parent's top edge.
ui::RectTransform* UiNode(Transform* parent, std::string name, Vector2 anchor, Vector2 position, Vector2 size) {
    GameObject* go = GameObject::Create<ui::RectTransform>(std::move(name), parent);
    auto* rt = static_cast<ui::RectTransform*>(go->GetTransform());
    rt->SetAnchors(anchor, anchor);
    rt->SetPivot({0.5f, 0.5f});
    rt->SetAnchoredPosition(position);
    rt->SetSizeDelta(size);
    return rt;
}

GameObject* ScreenCanvas(std::string name, int sortOrder) {
    GameObject* go = GameObject::Create<ui::RectTransform>(std::move(name));
    auto* canvas = go->AddComponent<ui::Canvas>();
    canvas->SetSortingOrder(sortOrder);
    auto* scaler = go->AddComponent<ui::CanvasScaler>();
    scaler->SetScaleMode(ui::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution({720, 1280});
    scaler->SetMatchWidthOrHeight(0.5f);
    return go;
}

ui::Text* Label(Transform* parent, std::string name, std::string text, Vector2 anchor, Vector2 position, Vector2 size,
                float fontSize, Color color, bool bold) {
    ui::RectTransform* rt = UiNode(parent, std::move(name), anchor, position, size);
    auto* label = rt->GetGameObject()->AddComponent<ui::Text>();
    label->SetText(std::move(text));
    label->SetFontSize(fontSize);
    label->SetColor(color);
    label->SetAlignment(ui::TextAnchor::MiddleCenter);
    if (bold) label->SetFontStyle(ui::FontStyle::Bold);
    label->SetRaycastTarget(false);
    return label;
}

Sprite SpriteAt(const std::string& path) {
    Sprite s;
    s.image = path;
    return s;
}

ui::Image* Picture(Transform* parent, std::string name, const std::string& spritePath, Vector2 anchor, Vector2 position,
                   Vector2 size, Color color) {
    ui::RectTransform* rt = UiNode(parent, std::move(name), anchor, position, size);
    auto* image = rt->GetGameObject()->AddComponent<ui::Image>();
    // An empty path leaves the image without a sprite, for callers that have none to give yet.
    if (!spritePath.empty()) image->SetSprite(SpriteAt(spritePath));
    image->SetColor(color);
    image->SetRaycastTarget(false);
    return image;
}

ui::Image* Panel(Transform* parent, std::string name, Vector2 anchor, Vector2 position, Vector2 size, Color color) {
    ui::Image* image = Picture(parent, std::move(name), "sprites/panel.png", anchor, position, size, color);
    image->SetType(ui::ImageType::Sliced);
    image->SetSliceBorder(PANEL_BORDER);
    return image;
}

ui::Button* TextButton(Transform* parent, std::string name, std::string text, Vector2 anchor, Vector2 position,
                       Vector2 size, Color color, float fontSize) {
    ui::Image* bg = Panel(parent, name, anchor, position, size, color);
    // The label takes no raycasts either, so without this nothing on the button would receive a
    // press.
    bg->SetRaycastTarget(true);
    auto* button = bg->GetGameObject()->AddComponent<ui::Button>();
    button->SetTargetGraphic(bg);
    ui::Text* label = Label(bg->GetTransform(), "Label", std::move(text), {0.5f, 0.5f}, {0, 0}, size, fontSize);
    // Replaces the centred point anchors that Label set, so the text area follows the button's
    // size.
    static_cast<ui::RectTransform*>(label->GetTransform())->Stretch();
    return button;
}

} // namespace Popcorn::Content
