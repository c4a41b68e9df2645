#pragma once
// The UI system of one engine (an engine service, created on first use and
// destroyed with the engine). It
//  - keeps the enabled canvases;
//  - takes the core's finger events (down, update, up) as the input phase
//    applies them and delivers them to the widgets in a FrameStart hook, in
//    the order they came (see PointerEvents.h), so a press and a release in
//    one frame still click; the over-UI test of the finger model is its hit
//    test;
//  - runs layout (layout groups, content-size fitters, rectangles) in an
//    AfterLateUpdate hook;
//  - fills the renderer's UI draw list, one layer per root canvas (it hands
//    its provider to engine::Renderer when it starts);
//  - keeps the selected widget and feeds typed text to a focused input field.
// Everything works headless: with no window nothing calls FillDrawList.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Input.h"
#include "engine/core/Object.h"
#include "engine/ui/PointerEvents.h"
#include "engine/render/UiDrawList.h"
#include "engine/ui/UiTypes.h"

namespace engine {
class Component;
class GameObject;
class Image;
}

namespace engine::ui {

class Button;
class Canvas;
class Font;
class Graphic;
class InputField;
class RectTransform;
class Selectable;
class UiMeshBuilder;

class UiSystem {
public:
    // Movement (resolution-independent units, see Input::ScaleFactor) before
    // a press becomes a drag.
    static constexpr float DEFAULT_DRAG_THRESHOLD = 10.0f;
    static constexpr const char* DEFAULT_FONT_PATH = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    static constexpr const char* BOLD_FONT_PATH = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

    UiSystem();
    ~UiSystem();
    UiSystem(const UiSystem&) = delete;
    UiSystem& operator=(const UiSystem&) = delete;

    // The running engine's UI system (created on first use).
    static UiSystem& Get();
    static UiSystem* Find();

    // --- drawing ---
    // Clears out and fills one layer per enabled root canvas, world-space
    // canvases first, then screen-space ones by sorting order.
    void FillDrawList(UiDrawList& out);
    // The provider function for engine::Renderer::SetUiProvider.
    std::function<void(UiDrawList&)> Provider();

    // World-space canvases need a camera to turn a screen point into a world
    // ray (origin, direction): the main camera's unless a function is set.
    // Without either, world canvases take no pointer input.
    using ScreenRayFn = std::function<bool(Vector2 screen, Vector3& origin, Vector3& direction)>;
    void SetScreenRayProvider(ScreenRayFn fn) { m_ScreenRay = std::move(fn); }
    bool ScreenRay(const Canvas& canvas, Vector2 screen, Vector3& origin, Vector3& direction) const;

    // --- layout ---
    // Screen-space canvas sizes, layout groups and fitters, then every
    // rectangle. Runs each frame in AfterLateUpdate; call it to see the
    // result of a change at once.
    void UpdateLayout();

    // --- hit testing ---
    // Topmost raycast target under a screen point (fresh, not cached).
    Graphic* Raycast(Vector2 screen);
    // Every raycast target under it, topmost first.
    std::vector<Graphic*> RaycastAll(Vector2 screen);
    // The finger model's over-UI test (cached within a frame).
    bool IsPointerOverUi(Vector2 screen);

    // --- selection and text input ---
    Selectable* Selected() const { return m_Selected.Get(); }
    void SetSelected(Selectable* s);
    InputField* FocusedInputField() const;
    // A backend with a text-input event (SDL_TEXTINPUT) forwards it here;
    // it goes to the focused input field.
    void FeedText(std::string_view utf8);
    // True while an input field wants typed text (start the on-screen keyboard).
    bool WantsTextInput() const { return FocusedInputField() != nullptr; }

    // Every button's click, after the button's own listeners (a click sound
    // for all buttons, with no need to find them).
    Event<Button&>& ButtonClicks() { return m_ButtonClicks; }

    float DragThreshold() const { return m_DragThreshold; }
    void SetDragThreshold(float units) { m_DragThreshold = units; }

    // --- fonts and stock pictures ---
    std::shared_ptr<Font> DefaultFont();
    std::shared_ptr<Font> BoldFont();
    // A white disc with a soft edge (joysticks, round badges), made once.
    std::shared_ptr<const engine::Image> CircleTexture();

    // --- used by the widgets ---
    void RegisterCanvas(Canvas* canvas);
    void UnregisterCanvas(Canvas* canvas);
    const std::vector<Canvas*>& Canvases() const { return m_Canvases; }
    void LayoutComponentAdded() { ++m_LayoutComponents; }
    void LayoutComponentRemoved() { --m_LayoutComponents; }
    void SetFocusedInputField(InputField* field);

private:
    struct HitEntry {
        Ref<Graphic> graphic;
        Rect bounds;     // screen pixels (screen canvases)
        Rect clip;
        bool clipped = false;
        bool axisAligned = false;
        bool worldSpace = false;
        const Canvas* canvas = nullptr;
    };
    struct PointerState {
        bool down = false;
        int finger = -1;
        Vector2 position{0}, pressPosition{0};
        Ref<Component> press, drag;
        Ref<GameObject> pressedObject;
        bool dragging = false, eligibleForClick = false;
    };
    struct QueuedPointer {
        int finger;
        PointerPhase phase;
        Vector2 position;
    };

    // Enabled root canvases in drawing order, into a reused buffer (one per
    // use, so a hit test inside drawing does not disturb the draw loop).
    void SortedRootCanvases(std::vector<Canvas*>& out) const;
    bool WorldRay(Vector2 screen, Vector3& origin, Vector3& direction) const;
    void RebuildHitList();
    void CollectHits(RectTransform* node, const Canvas& canvas, bool clipped, const Rect& clip);
    Graphic* HitTest(Vector2 screen, std::vector<Graphic*>* all);
    bool EntryHit(const HitEntry& e, Vector2 screen, float& distance) const;
    void LayoutAxis(RectTransform* root, int axis);
    static bool EnsureTree(RectTransform* node);
    void DrawNode(RectTransform* node, const Canvas& canvas, UiMeshBuilder& b, const Matrix4& toLayer, bool clipped,
                  const Rect& clip);

    void OnFrameStart();
    void ProcessPointer(const QueuedPointer& q);
    PointerState& StateFor(int finger);
    Component* FindHandler(GameObject* from, PointerEventKind kind) const;
    void Send(Component* target, PointerEventKind kind, PointerEventData& e,
              void (PointerHandler::*fn)(PointerEventData&));

    std::vector<Canvas*> m_Canvases;  // enabled, in enable order
    std::vector<Canvas*> m_LayoutRoots, m_DrawRoots, m_HitRoots;
    std::vector<HitEntry> m_Hits;
    std::vector<std::pair<float, Graphic*>> m_WorldHits;
    int64_t m_HitFrame = -1;
    bool m_HitDirty = true;
    int m_LayoutComponents = 0;

    std::vector<QueuedPointer> m_Queue;
    std::vector<PointerState> m_Pointers;
    Ref<Selectable> m_Selected;
    Ref<InputField> m_Focused;
    float m_DragThreshold = DEFAULT_DRAG_THRESHOLD;
    ScreenRayFn m_ScreenRay;
    Event<Button&> m_ButtonClicks;

    std::shared_ptr<Font> m_DefaultFont, m_BoldFont;
    std::shared_ptr<const engine::Image> m_Circle;
    std::vector<int> m_Hooks;
    int m_DownListener = 0, m_UpdateListener = 0, m_UpListener = 0;
};

} // namespace engine::ui
