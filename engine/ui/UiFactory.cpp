/*
 * Builds ready-made widgets as small object trees: each function creates its objects under the
 * given parent, adds and configures the components, and returns the main one. CreateRect is the
 * base for images and texts, and the larger widgets are put together from those plus Label, which
 * makes their inner texts. Parts that a widget's component must know are created first and then
 * passed to it through setters. Text and part sizes mostly derive from the widget's height, so
 * they scale with it.
 */
#include "engine/ui/UiFactory.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiSystem.h"

namespace engine::ui {

namespace {
constexpr Color LABEL_COLOR{0.12f, 0.12f, 0.12f, 1};

// The cast is unchecked, so the object must have been created with a RectTransform, as those in
// this file are.
RectTransform* RectOf(GameObject* go) { return static_cast<RectTransform*>(go->GetTransform()); }

Text* Label(const std::string& name, Transform* parent, const std::string& text, float size, TextAnchor align) {
    Text* t = CreateText(name, parent, text, size);
    auto* rt = RectOf(t->GetGameObject());
    rt->Stretch();
    t->SetAlignment(align);
    t->SetColor(LABEL_COLOR);
    // With raycasts off, the pointer hits the widget behind the text instead of the text.
    t->SetRaycastTarget(false);
    return t;
}
} // namespace

Canvas* CreateCanvas(const std::string& name, RenderMode mode, Transform* parent) {
    GameObject* go = GameObject::Create<RectTransform>(name, parent);
    // The scaler goes on first, so it is already there when the canvas wakes. Other render modes
    // get none.
    if (mode == RenderMode::ScreenSpaceOverlay) go->AddComponent<CanvasScaler>();
    Canvas* c = nullptr;
    {
        // The mode is set before the canvas wakes, so a world canvas is never
        // sized and placed as a screen one first.
        Engine::DeferAwakeScope scope;
        c = go->AddComponent<Canvas>();
        c->SetRenderMode(mode);
    }
    return c;
}

RectTransform* CreateRect(const std::string& name, Transform* parent, Vector2 size) {
    auto* rt = RectOf(GameObject::Create<RectTransform>(name, parent));
    rt->SetSizeDelta(size);
    return rt;
}

Image* CreateImage(const std::string& name, Transform* parent, Vector2 size, Color color) {
    Image* img = CreateRect(name, parent, size)->GetGameObject()->AddComponent<Image>();
    img->SetColor(color);
    return img;
}

Text* CreateText(const std::string& name, Transform* parent, const std::string& text, float fontSize, Vector2 size) {
    Text* t = CreateRect(name, parent, size)->GetGameObject()->AddComponent<Text>();
    t->SetText(text);
    t->SetFontSize(fontSize);
    return t;
}

Button* CreateButton(const std::string& name, Transform* parent, const std::string& label, Vector2 size) {
    // The image is added before the button because Selectable::Awake looks for a graphic on the
    // same object to tint. A height of 60 gives a label of size 27.
    Image* img = CreateImage(name, parent, size);
    Button* b = img->GetGameObject()->AddComponent<Button>();
    Label("Text", img->GetTransform(), label, size.y * 0.45f, TextAnchor::MiddleCenter);
    return b;
}

Toggle* CreateToggle(const std::string& name, Transform* parent, const std::string& label, bool isOn, Vector2 size) {
    RectTransform* root = CreateRect(name, parent, size);
    Toggle* toggle = root->GetGameObject()->AddComponent<Toggle>();
    float box = size.y;
    Image* bg = CreateImage("Background", root, {box, box});
    auto* bgrt = RectOf(bg->GetGameObject());
    bgrt->SetAnchors({0, 0.5f}, {0, 0.5f});
    // The anchor is the middle of the row's left edge. With a centred pivot, moving right by half
    // the box sets it flush with that edge: x = 20 for a 40 unit row.
    bgrt->SetAnchoredPosition({box * 0.5f, 0});
    Text* check = Label("Checkmark", bg->GetTransform(), "\u2713", box * 0.8f, TextAnchor::MiddleCenter);
    check->SetColor({0.15f, 0.6f, 0.2f, 1});
    check->SetFontStyle(FontStyle::Bold);
    Text* t = Label("Label", root, label, size.y * 0.5f, TextAnchor::MiddleLeft);
    auto* trt = RectOf(t->GetGameObject());
    // Leaves a 12 unit gap after the box, so the label of a 40 unit row starts at 52.
    trt->SetOffsetMin({box + 12, 0});
    t->SetColor(Color::White());
    t->SetRaycastTarget(true);  // the whole row flips the toggle
    // The root has no graphic of its own for Selectable::Awake to find, so the box is set as the
    // tint target.
    toggle->SetTargetGraphic(bg);
    toggle->SetGraphic(check);
    // Comes after SetGraphic and shows or hides the checkmark to match, without raising
    // OnValueChanged.
    toggle->SetIsOnWithoutNotify(isOn);
    return toggle;
}

Dropdown* CreateDropdown(const std::string& name, Transform* parent, const std::vector<std::string>& options,
                         Vector2 size) {
    Image* img = CreateImage(name, parent, size);
    Dropdown* d = img->GetGameObject()->AddComponent<Dropdown>();
    Text* caption = Label("Label", img->GetTransform(), "", size.y * 0.45f, TextAnchor::MiddleLeft);
    auto* crt = RectOf(caption->GetGameObject());
    crt->SetOffsetMin({16, 0});
    // Keeps the caption clear of a square at the right end, as wide as the dropdown is high, where
    // the arrow goes.
    crt->SetOffsetMax({-size.y, 0});
    Text* arrow = Label("Arrow", img->GetTransform(), "\u25BC", size.y * 0.4f, TextAnchor::MiddleCenter);
    auto* art = RectOf(arrow->GetGameObject());
    art->SetAnchors({1, 0}, {1, 1});
    // The anchors span the full height of the right edge, so x is a real width and a y of 0 means
    // as tall as the dropdown. With a centred pivot, the shift by half that width brings the arrow
    // just inside.
    art->SetSizeDelta({size.y, 0});
    art->SetAnchoredPosition({-size.y * 0.5f, 0});
    d->SetItemHeight(size.y);
    d->SetCaptionText(caption);
    d->SetOptions(options);
    return d;
}

InputField* CreateInputField(const std::string& name, Transform* parent, const std::string& placeholder, Vector2 size) {
    Image* img = CreateImage(name, parent, size);
    InputField* f = img->GetGameObject()->AddComponent<InputField>();
    img->GetGameObject()->AddComponent<RectMask2D>();  // long text stays inside the field
    Text* hint = Label("Placeholder", img->GetTransform(), placeholder, size.y * 0.45f, TextAnchor::MiddleLeft);
    hint->SetColor({0.5f, 0.5f, 0.5f, 1});
    // Without wrapping, long text runs on in one line and is clipped by the mask instead of
    // breaking into rows.
    hint->SetHorizontalOverflow(HorizontalWrapMode::Overflow);
    // Label stretched the text over the field, so a size delta of -24 makes it 24 units narrower,
    // 12 on each side with a centred pivot.
    RectOf(hint->GetGameObject())->SetSizeDelta({-24, 0});
    Text* text = Label("Text", img->GetTransform(), "", size.y * 0.45f, TextAnchor::MiddleLeft);
    text->SetHorizontalOverflow(HorizontalWrapMode::Overflow);
    RectOf(text->GetGameObject())->SetSizeDelta({-24, 0});
    f->SetTextComponent(text);
    f->SetPlaceholder(hint);
    return f;
}

ProgressBar* CreateProgressBar(const std::string& name, Transform* parent, Vector2 size) {
    Image* bg = CreateImage(name, parent, size, {0.2f, 0.2f, 0.2f, 1});
    ProgressBar* bar = bg->GetGameObject()->AddComponent<ProgressBar>();
    Image* fill = CreateImage("Fill", bg->GetTransform(), size, {0.3f, 0.75f, 0.3f, 1});
    // Stretching replaces the fixed size passed above, so the fill follows the bar when that is
    // resized.
    RectOf(fill->GetGameObject())->Stretch();
    fill->SetType(ImageType::Filled);
    fill->SetFillMethod(FillMethod::Horizontal);
    fill->SetFillOrigin(FillOrigin::Left);
    fill->SetRaycastTarget(false);
    Text* title = Label("Title", bg->GetTransform(), "", size.y * 0.6f, TextAnchor::MiddleCenter);
    title->SetColor(Color::White());
    bar->SetFillImage(fill);
    bar->SetTitleLabel(title);
    // Set last, so the fill and title are already attached when the first value is applied.
    bar->SetValue(0);
    return bar;
}

Joystick* CreateJoystick(const std::string& name, Transform* parent, JoystickType type, float diameter,
                         Vector2 areaSize) {
    // If either side is zero or negative, both are replaced: an area of (300, 0) with diameter 200
    // becomes 200 x 200.
    if (areaSize.x <= 0 || areaSize.y <= 0) areaSize = {diameter, diameter};
    // The clear image gives the joystick an area to be touched without showing it. The two discs
    // have raycasts off, so touches on them reach this area.
    Image* area = CreateImage(name, parent, areaSize, Color::Clear());
    Joystick* j = area->GetGameObject()->AddComponent<Joystick>();
    auto disc = UiSystem::Get().CircleTexture();
    Image* bg = CreateImage("Background", area->GetTransform(), {diameter, diameter}, {1, 1, 1, 0.35f});
    bg->SetTexture(disc);
    bg->SetRaycastTarget(false);
    // The handle is a child of the background, so it moves along with it and its position is
    // relative to it.
    Image* handle = CreateImage("Handle", bg->GetTransform(), {diameter * 0.45f, diameter * 0.45f}, {1, 1, 1, 0.85f});
    handle->SetTexture(disc);
    handle->SetRaycastTarget(false);
    j->SetType(type);
    j->SetBackground(RectOf(bg->GetGameObject()));
    j->SetHandle(RectOf(handle->GetGameObject()));
    return j;
}

ScrollRect* CreateScrollView(const std::string& name, Transform* parent, Vector2 size, bool vertical) {
    Image* bg = CreateImage(name, parent, size, {0.1f, 0.1f, 0.1f, 0.6f});
    ScrollRect* scroll = bg->GetGameObject()->AddComponent<ScrollRect>();
    RectTransform* viewport = CreateRect("Viewport", bg->GetTransform(), size);
    viewport->Stretch();
    viewport->GetGameObject()->AddComponent<RectMask2D>();
    RectTransform* content = CreateRect("Content", viewport, size);
    if (vertical) {
        // The content hangs from the viewport's top edge: its width follows the viewport and, with
        // the pivot at the top, its height grows downwards. That pivot also keeps a short list at
        // the top.
        content->SetAnchors({0, 1}, {1, 1});
        content->SetPivot({0.5f, 1});
        content->SetSizeDelta({0, size.y});
        auto* group = content->GetGameObject()->AddComponent<VerticalLayoutGroup>();
        // Rows take the list's width; their height is their own (or a text's).
        group->SetControlChildSize(true, true);
        // Rows are widened to fill the list but not stretched to use up spare height.
        group->SetChildForceExpand(true, false);
        // The fitter takes over the height as rows come and go, so size.y above is only a starting
        // value.
        content->GetGameObject()->AddComponent<ContentSizeFitter>()->SetVerticalFit(FitMode::PreferredSize);
    } else {
        // The same arrangement turned sideways: fixed to the left edge, as tall as the viewport
        // and growing to the right.
        content->SetAnchors({0, 0}, {0, 1});
        content->SetPivot({0, 0.5f});
        content->SetSizeDelta({size.x, 0});
        auto* group = content->GetGameObject()->AddComponent<HorizontalLayoutGroup>();
        group->SetControlChildSize(true, true);
        group->SetChildForceExpand(false, true);
        content->GetGameObject()->AddComponent<ContentSizeFitter>()->SetHorizontalFit(FitMode::PreferredSize);
    }
    // Measured from the anchors and pivot set above, so zero lines up the content's starting edge
    // with the viewport's.
    content->SetAnchoredPosition({0, 0});
    scroll->SetViewport(viewport);
    scroll->SetContent(content);
    scroll->SetVertical(vertical);
    // Both axes are set because a ScrollRect starts out vertical; a horizontal view must also turn
    // that off.
    scroll->SetHorizontal(!vertical);
    return scroll;
}

} // namespace engine::ui
