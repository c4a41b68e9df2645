/*
 * Drives the UI through each frame: it delivers queued finger events, lays out the canvases, and
 * fills the renderer's draw list on request. Finger listeners only append to a queue; the UiEvents
 * hook empties it, finds the graphic under each pointer and sends events to the handlers on its
 * object or ancestors. Layout, drawing and hit collection walk the same sorted root canvases, so
 * the element drawn last is the first one tested. The hit list is cached for the frame, and
 * whatever may move or change elements has to set m_HitDirty.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/Image.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Font.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiMeshBuilder.h"

namespace engine::ui {

namespace {
bool Live(const Component* c) { return c && c->IsActiveAndEnabled(); }

// Screen box of an element laid out by the walk in progress.
Rect ScreenBounds(const RectTransform& rt) {
    // Takes the box around the four transformed corners, so a rotated element gets a larger box
    // than itself: a 100 x 100 square turned by 45 degrees gives about 141 x 141. Hit tests
    // therefore use it as a first filter and check the local point afterwards.
    const Rect& r = rt.LaidOutRect();
    const Matrix4& m = rt.LocalToWorldMatrix();
    Vector2 lo{1e30f}, hi{-1e30f};
    for (Vector2 p : {r.Min(), Vector2(r.x, r.y + r.height), r.Max(), Vector2(r.x + r.width, r.y)}) {
        Vector2 w = Vector2(m * Vector4(p, 0.0f, 1.0f));
        lo = glm::min(lo, w);
        hi = glm::max(hi, w);
    }
    return Rect::FromMinMax(lo, hi);
}

bool Overlaps(const Rect& a, const Rect& b) {
    // Touching edges count as overlap: spans 0..10 and 10..20 overlap. An empty clip can pass too,
    // which is why DrawNode checks its size separately.
    return a.x <= b.x + b.width && b.x <= a.x + a.width && a.y <= b.y + b.height && b.y <= a.y + a.height;
}

// Local point on a plane under a ray given in the element's parent-world space.
bool RayToLocal(const RectTransform& rt, const Vector3& origin, const Vector3& dir, bool forwardOnly, Vector2& local,
                float& t) {
    // Moves the ray into local space, where the element lies in the plane z = 0. The direction has
    // w = 0, so translation leaves it alone, and it isn't normalised, so t stays in units of the
    // incoming direction and can be compared between elements. Origin z -1 and direction z 1 on an
    // unrotated element at z 0 give t = 1.
    Matrix4 inv = rt.WorldToLocalMatrix();
    Vector3 o = Vector3(inv * Vector4(origin, 1.0f));
    Vector3 d = Vector3(inv * Vector4(dir, 0.0f));
    // A ray parallel to the plane has no single crossing point, and the division below would blow
    // up.
    if (std::fabs(d.z) < 1e-8f) return false;
    t = -o.z / d.z;
    if (forwardOnly && t < 0) return false;
    local = Vector2(o) + Vector2(d) * t;
    return true;
}
} // namespace

UiSystem& UiSystem::Get() { return Engine::Get().Service<UiSystem>(); }

UiSystem* UiSystem::Find() {
    Engine* e = Engine::TryGet();
    return e ? e->FindService<UiSystem>() : nullptr;
}

UiSystem::UiSystem() {
    Engine& e = Engine::Get();
    m_Hooks.push_back(e.AddHook(EngineSystem::UiEvents, [this](float) { OnFrameStart(); }));
    m_Hooks.push_back(e.AddHook(EngineSystem::UiLayout, [this](float) { UpdateLayout(); }));
    // The finger events arrive in the input phase; they are kept and
    // delivered in FrameStart, in the order they came.
    m_DownListener = Input::OnFingerDown().Add(
        [this](const Finger& f) { m_Queue.push_back({f.index, PointerPhase::Down, f.screenPosition}); });
    m_UpdateListener = Input::OnFingerUpdate().Add(
        [this](const Finger& f) { m_Queue.push_back({f.index, PointerPhase::Move, f.screenPosition}); });
    m_UpListener = Input::OnFingerUp().Add(
        [this](const Finger& f) { m_Queue.push_back({f.index, PointerPhase::Up, f.screenPosition}); });
    Input::SetOverGuiTest([this](Vector2 p) { return IsPointerOverUi(p); });
    Renderer::Get().SetUiProvider(Provider());
    m_Queue.reserve(4 * Input::MAX_FINGERS);
    m_Pointers.reserve(Input::MAX_FINGERS);
    m_Hits.reserve(256);
}

UiSystem::~UiSystem() {
    Engine* e = Engine::TryGet();
    // Without an engine there is nothing left to unhook from.
    if (!e) return;
    for (int id : m_Hooks) e->RemoveHook(id);
    Input::OnFingerDown().Remove(m_DownListener);
    Input::OnFingerUpdate().Remove(m_UpdateListener);
    Input::OnFingerUp().Remove(m_UpListener);
    Input::SetOverGuiTest(nullptr);
    if (Renderer* r = e->FindService<Renderer>()) r->SetUiProvider(nullptr);
}

// ------------------------------------------------------------ canvases

void UiSystem::RegisterCanvas(Canvas* canvas) {
    // A canvas registered twice keeps its first place, which decides ties in the sort.
    if (std::find(m_Canvases.begin(), m_Canvases.end(), canvas) == m_Canvases.end()) m_Canvases.push_back(canvas);
    m_HitDirty = true;
}

void UiSystem::UnregisterCanvas(Canvas* canvas) {
    std::erase(m_Canvases, canvas);
    m_HitDirty = true;
}

void UiSystem::SortedRootCanvases(std::vector<Canvas*>& out) const {
    out.clear();
    for (Canvas* c : m_Canvases)
        if (!c->IsDestroyed() && c->IsActiveAndEnabled() && c->IsRootCanvas() && c->GetRectTransform())
            out.push_back(c);
    // World canvases first (drawn with the scene), then screen canvases by
    // order; ties keep the enable order. Insertion sort: few canvases, and
    // no temporary buffer.
    auto before = [](const Canvas* a, const Canvas* b) {
        // The order is strict: two world canvases, or two screen canvases with equal order, are
        // not "before" each other and so don't swap. Screen 5, world, screen 0 becomes world,
        // screen 0, screen 5. HitTest relies on the world canvases forming the front of the list.
        bool wa = a->GetRenderMode() == RenderMode::WorldSpace, wb = b->GetRenderMode() == RenderMode::WorldSpace;
        if (wa != wb) return wa;
        return !wa && a->SortingOrder() < b->SortingOrder();
    };
    for (size_t i = 1; i < out.size(); ++i)
        for (size_t j = i; j > 0 && before(out[j], out[j - 1]); --j) std::swap(out[j], out[j - 1]);
}

bool UiSystem::ScreenRay(const Canvas& canvas, Vector2 screen, Vector3& origin, Vector3& direction) const {
    // Overlay elements live in screen pixels, so the ray is simply a line along z through that
    // pixel; other modes need a camera.
    if (canvas.GetRenderMode() == RenderMode::ScreenSpaceOverlay) {
        origin = {screen.x, screen.y, -1.0f};
        direction = {0, 0, 1};
        return true;
    }
    return WorldRay(screen, origin, direction);
}

bool UiSystem::WorldRay(Vector2 screen, Vector3& origin, Vector3& direction) const {
    // An installed m_ScreenRay takes precedence over the main camera. A false result means there
    // is no ray, and world-space elements can't be hit.
    if (m_ScreenRay) return m_ScreenRay(screen, origin, direction);
    const Camera* cam = Camera::Main();
    if (!cam) return false;
    ViewRay ray = cam->ScreenPointToRay(screen);
    origin = ray.origin;
    direction = ray.direction;
    return true;
}

std::shared_ptr<Font> UiSystem::DefaultFont() {
    if (!m_DefaultFont) m_DefaultFont = Font::Load(DEFAULT_FONT_PATH);
    return m_DefaultFont;
}

std::shared_ptr<Font> UiSystem::BoldFont() {
    if (!m_BoldFont) m_BoldFont = Font::Load(BOLD_FONT_PATH);
    return m_BoldFont;
}

std::shared_ptr<const engine::Image> UiSystem::CircleTexture() {
    // Built on first use and then shared. The pixels are white and the shape is in the alpha
    // alone, so a vertex colour can tint it.
    if (m_Circle) return m_Circle;
    constexpr int SIZE = 128;
    std::vector<uint8_t> rgba(size_t(SIZE) * SIZE * 4, 255);
    for (int y = 0; y < SIZE; ++y)
        for (int x = 0; x < SIZE; ++x) {
            float dx = float(x) + 0.5f - SIZE * 0.5f, dy = float(y) + 0.5f - SIZE * 0.5f;
            // Clamping this to 0..1 gives a rim one pixel wide. Pixel (0, 64) has its centre about
            // 63.5 from the middle, so edge is about 0.5 and alpha 127; the corner (0, 0) is
            // negative and gets 0.
            float edge = SIZE * 0.5f - std::sqrt(dx * dx + dy * dy);  // pixels inside the rim
            rgba[(size_t(y) * SIZE + size_t(x)) * 4 + 3] = uint8_t(std::lround(Mathf::Clamp01(edge) * 255.0f));
        }
    m_Circle = std::make_shared<const engine::Image>(engine::Image::FromPixels(SIZE, SIZE, std::move(rgba)));
    return m_Circle;
}

// ------------------------------------------------------------ layout

namespace {
// Both walks go only where a layout group or fitter lives (see EnsureTree).
void CalcTree(RectTransform* node, int axis) {
    // Children go first, so that a group can build its own input from sizes its children have
    // already worked out.
    for (Transform* t : node->Children())
        if (auto* c = AsRect(t); c && c->LayoutBelow() && c->GetGameObject()->ActiveSelf()) CalcTree(c, axis);
    if (LayoutGroup* g = node->AttachedLayoutGroup(); Live(g)) g->CalculateLayoutInput(axis);
}
void ApplyTree(RectTransform* node, int axis) {
    // The reverse order of CalcTree: the fitter sets this node's size, the group then divides that
    // size among the children, and only then do the children lay out their own content.
    if (ContentSizeFitter* f = node->AttachedFitter(); Live(f)) f->SetLayout(axis);
    if (LayoutGroup* g = node->AttachedLayoutGroup(); Live(g)) g->SetLayout(axis);
    for (Transform* t : node->Children())
        if (auto* c = AsRect(t); c && c->LayoutBelow() && c->GetGameObject()->ActiveSelf()) ApplyTree(c, axis);
}
} // namespace

// Brings every rectangle up to date from the top, and notes which subtrees
// hold layout components.
bool UiSystem::EnsureTree(RectTransform* node) {
    node->Relayout(false);
    bool any = Live(node->m_LayoutGroup) || Live(node->m_Fitter);
    // The |= doesn't short-circuit, and must not: with || the walk would stop at the first subtree
    // holding a layout component and leave later siblings without a relayout and with an old
    // m_LayoutBelow.
    for (Transform* t : node->Children())
        if (auto* c = AsRect(t); c && c->GetGameObject()->ActiveSelf()) any |= EnsureTree(c);
    node->m_LayoutBelow = any;
    return any;
}

// One axis is calculated and applied over the whole tree before the next starts, so the pass for
// axis 1 sees final widths.
void UiSystem::LayoutAxis(RectTransform* root, int axis) {
    CalcTree(root, axis);
    ApplyTree(root, axis);
}

void UiSystem::UpdateLayout() {
    SortedRootCanvases(m_LayoutRoots);
    for (Canvas* c : m_LayoutRoots) {
        // The screen rectangle comes first because the root's layout, and through it the rest of
        // the tree, builds on it.
        c->UpdateScreenRect();
        c->GetRectTransform()->EnsureLayout();
        EnsureTree(c->GetRectTransform());
    }
    // Sizes bottom-up, then placement top-down, widths before heights (a
    // text's height depends on its width). Setters bring descendants along.
    if (m_LayoutComponents > 0)
        for (Canvas* c : m_LayoutRoots)
            if (c->GetRectTransform()->m_LayoutBelow)
                for (int axis = 0; axis < 2; ++axis) LayoutAxis(c->GetRectTransform(), axis);
    // Elements may have moved, so a hit list built earlier in this frame no longer fits.
    m_HitDirty = true;
}

// ------------------------------------------------------------ drawing

std::function<void(UiDrawList&)> UiSystem::Provider() {
    // Looks the system up on each call instead of capturing this, so the renderer can hold the
    // function without keeping a pointer to a destroyed system. With no system the list is
    // emptied, not left with old layers.
    return [](UiDrawList& list) {
        if (UiSystem* ui = UiSystem::Find()) ui->FillDrawList(list);
        else list.Clear();
    };
}

void UiSystem::FillDrawList(UiDrawList& out) {
    size_t used = 0;
    SortedRootCanvases(m_DrawRoots);
    for (Canvas* canvas : m_DrawRoots) {
        canvas->UpdateScreenRect();
        RectTransform* root = canvas->GetRectTransform();
        root->EnsureLayout();
        // Layers from the last fill are reused, and clearing their vectors keeps the memory. The
        // reference below is taken after emplace_back, which may move the layers.
        if (used == out.layers.size()) out.layers.emplace_back();
        UiDrawLayer& layer = out.layers[used++];
        layer.vertices.clear();
        layer.indices.clear();
        layer.commands.clear();
        bool world = canvas->GetRenderMode() == RenderMode::WorldSpace;
        layer.worldSpace = world;
        layer.sortOrder = canvas->SortingOrder();
        // World canvases store vertices in the canvas's own units and leave the placement to this
        // matrix; screen canvases store final pixels and need none.
        layer.model = world ? root->LocalToWorldMatrix() : Matrix4(1.0f);
        UiMeshBuilder b(layer);
        b.m_FlattenZ = !world;
        // The inverse root matrix cancels the canvas's own transform. A child 10 units right of
        // the root lands at x = 10 in the layer wherever the canvas stands in the world.
        DrawNode(root, *canvas, b, world ? root->WorldToLocalMatrix() : Matrix4(1.0f), false, Rect{});
    }
    // Drops layers left over from a fill with more canvases.
    out.layers.resize(used);
}

void UiSystem::DrawNode(RectTransform* node, const Canvas& canvas, UiMeshBuilder& b, const Matrix4& toLayer,
                        bool clipped, const Rect& clip) {
    // Must come before the matrix and bounds are read below.
    node->Relayout(false);
    bool world = canvas.GetRenderMode() == RenderMode::WorldSpace;
    Rect nodeClip = clip;
    // A mask also clips the graphic on its own object. Nested masks narrow each other: 0..100
    // inside 50..200 leaves 50..100. World canvases skip masks here, since the clip is in screen
    // pixels.
    if (RectMask2D* m = node->AttachedMask(); !world && Live(m)) {
        Rect r = ScreenBounds(*node);
        nodeClip = clipped ? clip.Intersect(r) : r;
        clipped = true;
    }
    if (Graphic* g = node->AttachedGraphic(); Live(g)) {
        bool visible = !clipped || (nodeClip.width > 0 && nodeClip.height > 0 && Overlaps(ScreenBounds(*node), nodeClip));
        if (visible) {
            const Matrix4& m = node->LocalToWorldMatrix();
            b.SetMatrix(world ? toLayer * m : m);
            b.SetClip(clipped, nodeClip);
            Engine::Get().SafeCall(g, "PopulateMesh", [&] { g->PopulateMesh(b, canvas); });
        }
    }
    // Children are visited even when this node was culled, as they may reach outside its box.
    // Drawing parents before children and siblings in order puts later ones on top.
    for (Transform* t : node->Children())
        if (auto* c = AsRect(t); c && c->GetGameObject()->ActiveSelf())
            DrawNode(c, canvas, b, toLayer, clipped, nodeClip);
}

// ------------------------------------------------------------ hit testing

void UiSystem::RebuildHitList() {
    m_Hits.clear();
    SortedRootCanvases(m_HitRoots);
    for (Canvas* canvas : m_HitRoots) {
        canvas->UpdateScreenRect();
        RectTransform* root = canvas->GetRectTransform();
        root->EnsureLayout();
        CollectHits(root, *canvas, false, Rect{});
    }
    m_HitFrame = Time::frameCount();
    m_HitDirty = false;
}

// Follows the same walk and clip rules as DrawNode, so the order of entries matches the order of
// drawing.
void UiSystem::CollectHits(RectTransform* node, const Canvas& canvas, bool clipped, const Rect& clip) {
    node->Relayout(false);
    bool world = canvas.GetRenderMode() == RenderMode::WorldSpace;
    Rect nodeClip = clip;
    if (RectMask2D* m = node->AttachedMask(); !world && Live(m)) {
        Rect r = ScreenBounds(*node);
        nodeClip = clipped ? clip.Intersect(r) : r;
        clipped = true;
    }
    if (Graphic* g = node->AttachedGraphic(); Live(g) && g->RaycastTarget()) {
        HitEntry e;
        e.worldSpace = world;
        e.canvas = &canvas;
        e.clipped = clipped;
        e.clip = nodeClip;
        // World entries carry no bounds; EntryHit tests them by ray alone.
        if (!world) e.bounds = ScreenBounds(*node);
        // Rows scrolled out of their viewport cannot be hit: leave them out.
        if (world || !clipped || Overlaps(e.bounds, nodeClip)) {
            e.graphic = g;
            m_Hits.push_back(std::move(e));
        }
    }
    for (Transform* t : node->Children())
        if (auto* c = AsRect(t); c && c->GetGameObject()->ActiveSelf())
            CollectHits(c, canvas, clipped, nodeClip);
}

bool UiSystem::EntryHit(const HitEntry& e, Vector2 p, float& distance) const {
    // The cheap box test comes first. The clip test keeps the part of an element hidden by a mask
    // from being hit.
    if (!e.worldSpace && (!e.bounds.Contains(p) || (e.clipped && !e.clip.Contains(p)))) return false;
    Graphic* g = e.graphic.Get();
    // Checked again because the list can outlive the state it was built from: a handler for one
    // queued event may disable or destroy a graphic before the next event is tested.
    if (!Live(g) || !g->RaycastTarget()) return false;
    RectTransform* rt = g->GetRectTransform();
    Vector3 origin, dir;
    if (!e.worldSpace) {
        origin = {p.x, p.y, -1.0f};
        dir = {0, 0, 1};
    } else if (!WorldRay(p, origin, dir)) {
        return false;
    }
    Vector2 local;
    float t = 0;
    // World elements behind the camera are rejected; screen elements are accepted at either side
    // of the ray's origin.
    if (!RayToLocal(*rt, origin, dir, e.worldSpace, local, t)) return false;
    if (!g->RaycastLocal(local)) return false;
    distance = t;
    return true;
}

// Returns the topmost hit, or null. With a list given, it goes on past the first hit and appends
// the others, screen canvases ahead of world ones; the list should come in empty, because its
// front is what gets returned.
Graphic* UiSystem::HitTest(Vector2 p, std::vector<Graphic*>* all) {
    if (m_HitDirty || m_HitFrame != Time::frameCount()) RebuildHitList();
    // Screen canvases sit at the back of the list, topmost last.
    size_t firstScreen = 0;
    while (firstScreen < m_Hits.size() && m_Hits[firstScreen].worldSpace) ++firstScreen;
    float d = 0;
    // Walks from the last drawn entry down to firstScreen, so the first hit is the topmost.
    for (size_t i = m_Hits.size(); i-- > firstScreen;) {
        if (!EntryHit(m_Hits[i], p, d)) continue;
        if (!all) return m_Hits[i].graphic.Get();
        all->push_back(m_Hits[i].graphic.Get());
    }
    // World canvases: nearest to the camera first, later siblings first on ties.
    auto& world = m_WorldHits;
    // Hits are gathered back to front and sorted with a strict comparison, so equal distances keep
    // that order. Entries A at 5, B at 3 and C at 3 are gathered as C, B, A and stay so: C, the
    // later sibling, wins over B.
    world.clear();
    for (size_t i = firstScreen; i-- > 0;)
        if (EntryHit(m_Hits[i], p, d)) world.emplace_back(d, m_Hits[i].graphic.Get());
    for (size_t i = 1; i < world.size(); ++i)
        for (size_t j = i; j > 0 && world[j].first < world[j - 1].first; --j) std::swap(world[j], world[j - 1]);
    if (!all) return world.empty() ? nullptr : world.front().second;
    for (auto& w : world) all->push_back(w.second);
    return all->empty() ? nullptr : all->front();
}

Graphic* UiSystem::Raycast(Vector2 screen) {
    // Forces a rebuild, so changes made earlier in the same frame count. IsPointerOverUi does
    // without this and can use the cached list.
    m_HitDirty = true;
    return HitTest(screen, nullptr);
}

std::vector<Graphic*> UiSystem::RaycastAll(Vector2 screen) {
    m_HitDirty = true;
    std::vector<Graphic*> out;
    HitTest(screen, &out);
    return out;
}

bool UiSystem::IsPointerOverUi(Vector2 screen) { return HitTest(screen, nullptr) != nullptr; }

// ------------------------------------------------------------ selection

void UiSystem::SetSelected(Selectable* s) {
    Selectable* old = m_Selected.Get();
    if (old == s) return;
    // Stored before the callbacks run, so a handler that asks for the selection sees the new one,
    // and one that selects the same element again changes nothing.
    m_Selected = s;
    if (old) Engine::Get().SafeCall(old, "OnDeselect", [&] { old->OnDeselect(); });
    if (s) Engine::Get().SafeCall(s, "OnSelect", [&] { s->OnSelect(); });
}

InputField* UiSystem::FocusedInputField() const {
    InputField* f = m_Focused.Get();
    // The field's own state decides: one that has lost focus is treated as none, even while
    // m_Focused still refers to it.
    return f && f->IsFocused() ? f : nullptr;
}

void UiSystem::SetFocusedInputField(InputField* field) { m_Focused = field; }

void UiSystem::FeedText(std::string_view utf8) {
    if (InputField* f = FocusedInputField()) f->FeedText(utf8);
}

// ------------------------------------------------------------ pointer events

void UiSystem::OnFrameStart() {
    for (Canvas* c : m_Canvases)
        if (Live(c)) c->UpdateScreenRect();
    if (!m_Queue.empty()) {
        // Set once for the whole queue: the first hit test rebuilds the list and the later events
        // share it.
        m_HitDirty = true;
        for (size_t i = 0; i < m_Queue.size(); ++i) {
            // Works by index and on a copy, because an event queued by a handler may make the
            // vector reallocate. Such an event is still handled in this loop.
            QueuedPointer q = m_Queue[i];
            ProcessPointer(q);
        }
        m_Queue.clear();
        // The handlers may have changed the UI, so hit tests later in the frame need a new list.
        m_HitDirty = true;
    }
    // Asked after the pointer events, so a tap that moves the focus sends this frame's keys to the
    // new field.
    if (InputField* f = FocusedInputField()) {
        if (Input::GetKeyDown(KeyCode::Backspace)) f->Backspace();
        if (Input::GetKeyDown(KeyCode::Return)) f->FeedText("\n");
        else if (Input::GetKeyDown(KeyCode::Escape)) f->DeactivateInputField();
    }
}

// Looks for the finger's own state, then for one whose finger is up, and adds a new one last, so
// the vector grows with the number of fingers held at once. The reference holds until the vector
// grows past its reserved size.
UiSystem::PointerState& UiSystem::StateFor(int finger) {
    for (auto& s : m_Pointers)
        if (s.finger == finger) return s;
    for (auto& s : m_Pointers)
        if (!s.down) {
            s = PointerState{};
            s.finger = finger;
            return s;
        }
    m_Pointers.emplace_back();
    m_Pointers.back().finger = finger;
    return m_Pointers.back();
}

// Climbs from the hit object to the root and returns the first live component that handles this
// kind. A press on a button's label thus reaches the button.
Component* UiSystem::FindHandler(GameObject* from, PointerEventKind kind) const {
    for (Transform* t = from ? from->GetTransform() : nullptr; t; t = t->GetParent())
        for (auto& c : t->GetGameObject()->Components())
            if (auto* h = dynamic_cast<PointerHandler*>(c.get()))
                if (Live(c.get()) && (h->HandledPointerEvents() & unsigned(kind))) return c.get();
    return nullptr;
}

void UiSystem::Send(Component* target, PointerEventKind kind, PointerEventData& e,
                    void (PointerHandler::*fn)(PointerEventData&)) {
    // Checked at sending time, since an earlier handler for the same pointer may have disabled the
    // target.
    if (!Live(target)) return;
    auto* h = dynamic_cast<PointerHandler*>(target);
    if (!h || !(h->HandledPointerEvents() & unsigned(kind))) return;
    // Begin, drag and end share the Drag kind, so all three are reported as "OnDrag".
    const char* name = kind == PointerEventKind::Down    ? "OnPointerDown"
                       : kind == PointerEventKind::Up    ? "OnPointerUp"
                       : kind == PointerEventKind::Click ? "OnPointerClick"
                                                         : "OnDrag";
    Engine::Get().SafeCall(target, name, [&] { (h->*fn)(e); });
}

void UiSystem::ProcessPointer(const QueuedPointer& q) {
    PointerState& s = StateFor(q.finger);
    // Takes a snapshot of the pointer state. The delta is measured from s.position, so this has to
    // run before that is updated; for Down and Up the position is already current and the delta is
    // zero.
    auto data = [&](Graphic* hit) {
        PointerEventData e;
        e.fingerIndex = q.finger;
        e.position = q.position;
        e.pressPosition = s.pressPosition;
        e.delta = q.position - s.position;
        e.dragging = s.dragging;
        e.pressed = s.pressedObject;
        if (hit) e.hit = hit->GetGameObject();
        return e;
    };
    auto drag = [&](Vector2 pos) {
        if (pos == s.position) return;
        PointerEventData e = data(nullptr);
        // Updated even when the threshold below isn't reached, so the first drag event carries the
        // last step and not the whole way from the press.
        s.position = pos;
        Component* d = s.drag.Get();
        auto* h = dynamic_cast<PointerHandler*>(d);
        if (!h || !Live(d)) return;
        if (!s.dragging) {
            // Measured from the press point, so slow movement adds up. A press at (100, 100) now
            // at (103, 104) has moved 5 pixels; with a scale factor of 2 it counts as 10.
            float moved = glm::length(pos - s.pressPosition) * Input::ScaleFactor();
            if (h->UseDragThreshold() && moved < m_DragThreshold) return;
            // The copy in e was made before the drag began, so both flags are set.
            s.dragging = e.dragging = true;
            Send(d, PointerEventKind::Drag, e, &PointerHandler::OnBeginDrag);
            // Scrolling a list is not a click on the row it started on.
            if (Component* p = s.press.Get(); p && p != d) {
                // The pressed component gets its Up now, and the reset keeps the Up phase from
                // sending a second one. Where one component takes both press and drag, it keeps
                // the press and can still be clicked.
                Send(p, PointerEventKind::Up, e, &PointerHandler::OnPointerUp);
                s.press.Reset();
                s.eligibleForClick = false;
            }
        }
        Send(d, PointerEventKind::Drag, e, &PointerHandler::OnDrag);
    };

    switch (q.phase) {
    case PointerPhase::Down: {
        // Clears whatever an earlier press of this finger left behind.
        s = PointerState{};
        s.finger = q.finger;
        s.down = true;
        s.position = s.pressPosition = q.position;
        Graphic* hit = HitTest(q.position, nullptr);
        GameObject* go = hit ? hit->GetGameObject() : nullptr;
        // A Down handler further up wins over a Click handler closer to the hit; Click is the
        // fallback.
        Component* press = FindHandler(go, PointerEventKind::Down);
        if (!press) press = FindHandler(go, PointerEventKind::Click);
        // The cast gives null for an empty spot or a handler that isn't a Selectable, which clears
        // the selection.
        SetSelected(dynamic_cast<Selectable*>(press));
        s.press = press;
        s.pressedObject = press ? press->GetGameObject() : nullptr;
        s.eligibleForClick = press != nullptr;
        // Found separately from the press, so a row can take the press while the list around it
        // takes the drag.
        s.drag = FindHandler(go, PointerEventKind::Drag);
        PointerEventData e = data(hit);
        if (press) Send(press, PointerEventKind::Down, e, &PointerHandler::OnPointerDown);
        break;
    }
    case PointerPhase::Move:
        if (s.down) drag(q.position);
        break;
    case PointerPhase::Up: {
        if (!s.down) break;
        // Applies the final movement first. It can still start a drag and so cancel the click.
        drag(q.position);
        Graphic* hit = HitTest(q.position, nullptr);
        PointerEventData e = data(hit);
        Component* press = s.press.Get();
        if (press) Send(press, PointerEventKind::Up, e, &PointerHandler::OnPointerUp);
        // A click needs the release to find the same component as the press; sliding off a button
        // before letting go gives an Up but no click.
        Component* click = FindHandler(hit ? hit->GetGameObject() : nullptr, PointerEventKind::Click);
        if (press && s.eligibleForClick && click == press)
            Send(press, PointerEventKind::Click, e, &PointerHandler::OnPointerClick);
        if (s.dragging)
            if (Component* d = s.drag.Get()) Send(d, PointerEventKind::Drag, e, &PointerHandler::OnEndDrag);
        // Clearing down frees this state for another finger.
        s = PointerState{};
        break;
    }
    }
}

} // namespace engine::ui
