// Pointer events from the core's fingers to the widgets.
#include "UiFixture.h"
#include "engine/render/Camera.h"

using namespace uitest;

namespace {

using Pointer = UiFixture;

// A click needs both ends of the gesture on the button, so after one whole Tap the test drives
// press, move and release by hand to separate the cases.
TEST_F(Pointer, ScriptedClickReachesTheButtonListener) {
    Button* button = CreateButton("Play", root, "PLAY");
    int clicks = 0;
    button->OnClick().Add([&] { ++clicks; });
    Tap(CentreOf(button));
    EXPECT_EQ(clicks, 1);

    // Press on the button, release elsewhere: no click.
    driver.Press(CentreOf(button));
    driver.Frame();
    EXPECT_TRUE(button->IsPressed());
    // Move and release are given with no frame between them, so a single frame has to handle both
    // and still judge the release at (10, 10), not at the button.
    driver.Move({10, 10});
    driver.Release();
    driver.Frame();
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(button->IsPressed());

    // Press and release within one frame still clicks.
    driver.Press(CentreOf(button));
    driver.Release();
    driver.Frame();
    EXPECT_EQ(clicks, 2);

    button->SetInteractable(false);
    Tap(CentreOf(button));
    EXPECT_EQ(clicks, 2);
}

// The state tint is kept apart from the image's own colour, so the red set by the game must read
// back unchanged while the button is held.
TEST_F(Pointer, PressedLookTintsWithoutTouchingTheColour) {
    Button* button = CreateButton("B", root, "B");
    auto* image = button->GetComponent<ui::Image>();
    image->SetColor({1, 0, 0, 1});
    driver.Press(CentreOf(button));
    driver.Frame();
    EXPECT_EQ(image->TintColor(), button->Colors().pressed);
    EXPECT_EQ(image->GetColor(), Color(1, 0, 0, 1));
    driver.Release();
    driver.Frame();
    EXPECT_EQ(image->TintColor(), button->Colors().normal);
    button->SetInteractable(false);
    // No frame runs after SetInteractable, so the disabled tint has to show as soon as it is asked
    // for.
    EXPECT_EQ(image->TintColor(), button->Colors().disabled);
}

// Two buttons share one spot and a small veil on another canvas lies over them. Each tap then
// changes one condition, and the click counts show which object took it.
TEST_F(Pointer, TopmostTargetTakesThePressAndTheFingerIsOverUi) {
    Button* below = CreateButton("Below", root, "");
    Button* above = CreateButton("Above", root, "");  // later sibling: drawn on top
    int belowClicks = 0, aboveClicks = 0;
    below->OnClick().Add([&] { ++belowClicks; });
    above->OnClick().Add([&] { ++aboveClicks; });
    // A second canvas with a higher sorting order covers both.
    Canvas* popup = CreateCanvas("Popup");
    popup->SetSortingOrder(5);
    ui::Image* veil = CreateImage("Veil", popup->GetRectTransform(), {50, 50});
    std::vector<bool> overUi;
    // This listener hears every finger press whatever it lands on, so overUi gains one entry per
    // Tap, including the one that hits nothing.
    Input::OnFingerDown().Add([&](const Finger& f) { overUi.push_back(f.isOverGui); });
    driver.Frame();  // layout

    // The veil is 50 px wide and reaches 25 px from the centre, so 60 px to the right clears it.
    Tap(CentreOf(above) + Vector2(60, 0));  // off the veil, on both buttons
    EXPECT_EQ(aboveClicks, 1);
    EXPECT_EQ(belowClicks, 0);
    // The veil has no click listener, yet as a raycast target it still absorbs the press, which is
    // why aboveClicks stays at 1.
    Tap(CentreOf(veil));
    EXPECT_EQ(aboveClicks, 1);
    EXPECT_EQ(UiSystem::Get().Raycast(CentreOf(veil)), veil);

    // A non-target veil lets the press through.
    veil->SetRaycastTarget(false);
    Tap(CentreOf(veil));
    EXPECT_EQ(aboveClicks, 2);
    Tap({5, 5});  // nothing there
    // In tap order: beside the veil, on the veil, through the veil to the button behind it, and on
    // the empty corner. The third stays true because the button is still UI.
    EXPECT_EQ(overUi, (std::vector<bool>{true, true, true, false}));
    EXPECT_TRUE(Input::IsPointerOverGui(CentreOf(above)));
    EXPECT_FALSE(Input::IsPointerOverGui({5, 5}));

    // Hidden objects take nothing.
    above->GetGameObject()->SetActive(false);
    // With the upper button inactive the same spot falls through to the lower one, which gets its
    // first click here.
    Tap(CentreOf(below));
    EXPECT_EQ(belowClicks, 1);
}

TEST_F(Pointer, DragMovesTheJoystickAndReleaseCentresIt) {
    Joystick* stick = CreateJoystick("Stick", root, JoystickType::Fixed, 200);
    // The offset counts from the middle of the 720 x 1280 screen: 360 - 200 = 160 and 640 - 400 =
    // 240.
    RectOf(stick)->SetAnchoredPosition({-200, -400});  // centre at (160, 240)
    Vector2 centre{160, 240};
    // Drag leaves the finger down, so the stick can be read in mid-gesture; the later Release and
    // Frame end it. The size of 200 gives a radius of 100, so 50 px reads as 0.5.
    Drag(centre, centre + Vector2(50, 0));
    ExpectNear(stick->Direction(), {0.5f, 0});
    ExpectNear(stick->Handle()->AnchoredPosition(), {50, 0});
    EXPECT_TRUE(stick->IsPressed());

    // Past the rim the value stays on the unit circle.
    driver.Move(centre + Vector2(0, -300));
    driver.Frame();
    // The finger is 300 px below the centre, three times the radius: the value is cut to length 1
    // and the handle stops at 100 px.
    ExpectNear(stick->Direction(), {0, -1});
    ExpectNear(stick->Handle()->AnchoredPosition(), {0, -100});

    driver.Release();
    driver.Frame();
    ExpectNear(stick->Direction(), {0, 0});
    ExpectNear(stick->Handle()->AnchoredPosition(), {0, 0});
    EXPECT_FALSE(stick->IsPressed());
}

TEST_F(Pointer, JoystickOptionsShapeTheValue) {
    Joystick* stick = CreateJoystick("Stick", root, JoystickType::Fixed, 200);
    Vector2 centre{360, 640};
    stick->SetDeadZone(0.2f);
    // The handle range scales only how far the handle travels; the reported value still uses the
    // full radius of 100.
    stick->SetHandleRange(0.5f);
    Drag(centre, centre + Vector2(10, 10), 1);
    // (10, 10) over a radius of 100 is (0.1, 0.1), about 0.14 long, which is below the 0.2 dead
    // zone.
    ExpectNear(stick->Direction(), {0, 0});  // inside the dead zone
    driver.Move(centre + Vector2(60, 80));
    driver.Frame();
    ExpectNear(stick->Direction(), {0.6f, 0.8f});
    // (60, 80) is exactly 100 px long, so the value is (0.6, 0.8) with no cut at the rim, and the
    // handle moves 0.5 * 100 times that.
    ExpectNear(stick->Handle()->AnchoredPosition(), {30, 40});  // half the travel
    driver.Release();
    driver.Frame();

    stick->SetAxes(AxisOptions::Horizontal);
    Drag(centre, centre + Vector2(30, 90), 2);
    // The vertical 90 px is dropped and 30 / 100 remains. The value is not rescaled to start from
    // the edge of the dead zone, so it stays 0.3.
    ExpectNear(stick->Direction(), {0.3f, 0});
    driver.Release();
    driver.Frame();
}

TEST_F(Pointer, FloatingJoystickAppearsUnderTheFinger) {
    Joystick* stick = CreateJoystick("Stick", root, JoystickType::Floating, 200, {720, 1280});
    // The joystick's own rect fills the screen so that a press anywhere starts it, while the 200
    // px background is the part that is hidden and moved.
    RectOf(stick)->Stretch();
    GameObject* bg = stick->Background()->GetGameObject();
    EXPECT_FALSE(bg->ActiveSelf());
    Vector2 at{500, 300};
    Drag(at, at + Vector2(-100, 0), 2);
    EXPECT_TRUE(bg->ActiveSelf());
    ExpectNear(CentreOf(stick->Background()), at, 1e-2f);
    // The direction is measured from where the finger went down, not from the middle of the rect:
    // 100 px left of that point is one full radius.
    ExpectNear(stick->Direction(), {-1, 0});
    driver.Release();
    driver.Frame();
    EXPECT_FALSE(bg->ActiveSelf());
    ExpectNear(stick->Direction(), {0, 0});
}

// Finger 1 holds the stick while a tap by another finger clicks the button. The tap must neither
// end the hold nor change the stick's value.
TEST_F(Pointer, TwoFingersDriveTwoWidgets) {
    Joystick* stick = CreateJoystick("Stick", root, JoystickType::Fixed, 200);
    RectOf(stick)->SetAnchoredPosition({-200, 0});  // centre (160, 640)
    Button* button = CreateButton("Jump", root, "JUMP");
    RectOf(button)->SetAnchoredPosition({200, 0});  // centre (560, 640)
    int clicks = 0;
    button->OnClick().Add([&] { ++clicks; });
    Drag({160, 640}, {160, 690}, 2, 1);
    Tap({560, 640});
    EXPECT_EQ(clicks, 1);
    ExpectNear(stick->Direction(), {0, 0.5f});
    // Only finger 1 is let go here; until then the stick keeps 50 / 100 = 0.5 upwards.
    driver.Release(1);
    driver.Frame();
    ExpectNear(stick->Direction(), {0, 0});
}

TEST_F(Pointer, ScrollViewDragsItsContentAndClampsIt) {
    ScrollRect* view = CreateScrollView("List", root, {400, 300});
    view->SetMovement(MovementType::Clamped);
    // With clamping and no inertia the content stops exactly where the drag leaves it, so the
    // positions below can be compared without waiting for it to settle.
    view->SetInertia(false);
    std::vector<Button*> rows;
    int clicks = 0;
    for (int i = 0; i < 10; ++i) {
        Button* row = CreateButton("Row" + std::to_string(i), view->Content(), std::to_string(i), {400, 100});
        row->OnClick().Add([&] { ++clicks; });
        rows.push_back(row);
    }
    driver.Frame();
    // Ten rows of 100 make 1000, and the view shows 300, which leaves 700 of travel. The
    // normalized position runs from 1 at the top to 0 at the bottom.
    EXPECT_NEAR(view->Content()->Size().y, 1000, 1e-3f);
    ExpectNear(view->Content()->AnchoredPosition(), {0, 0});
    EXPECT_NEAR(view->NormalizedPosition().y, 1.0f, 1e-4f);

    // Drag up by 150: rows move up, and the one started on is not clicked.
    Vector2 start = {360, 640};
    // The press lands on a row button, but the drag goes to the view around it and cancels that
    // row's click. The content follows the full 150 px, including the part before the drag
    // threshold.
    Drag(start, start + Vector2(0, 150));
    driver.Release();
    driver.Frame();
    ExpectNear(view->Content()->AnchoredPosition(), {0, 150});
    EXPECT_EQ(clicks, 0);

    // Far past the end: clamped at 1000 - 300.
    Drag(start, start + Vector2(0, 2000));
    driver.Release();
    driver.Frame();
    ExpectNear(view->Content()->AnchoredPosition(), {0, 700});
    EXPECT_NEAR(view->NormalizedPosition().y, 0.0f, 1e-4f);

    // Rows scrolled out of the viewport cannot be hit; a tap on a visible one clicks.
    EXPECT_EQ(UiSystem::Get().Raycast({360, 640 + 140}), rows[7]->GetComponent<ui::Image>());
    // The viewport spans y 490 to 790 and the content is scrolled by 700, so y 780 is 10 px below
    // the top edge, at 710 in the content: row 7.
    Tap({360, 640 + 140});
    EXPECT_EQ(clicks, 1);
    // Row 6 would lie at y 790 to 890, entirely outside the viewport, so clipping must apply to
    // hits as well.
    Tap({360, 640 + 160});  // above the viewport: row 6 would be here
    EXPECT_EQ(clicks, 1);

    view->SetVerticalNormalizedPosition(1);
    ExpectNear(view->Content()->AnchoredPosition(), {0, 0});
}

// Movement and inertia are left at their defaults here, which the test relies on for both the
// glide and the spring.
TEST_F(Pointer, ScrollViewGlidesAfterAFlingAndSpringsBack) {
    ScrollRect* view = CreateScrollView("List", root, {400, 300});
    for (int i = 0; i < 10; ++i) CreateRect("Row" + std::to_string(i), view->Content(), {400, 100});
    driver.Frame();
    Vector2 start{360, 640};
    Drag(start, start + Vector2(0, 200), 4);
    // Read before the release, so that any further movement can only come from the glide.
    float atRelease = view->Content()->AnchoredPosition().y;
    driver.Release();
    driver.Frames(5);
    EXPECT_GT(view->Content()->AnchoredPosition().y, atRelease);  // inertia
    driver.Frames(200);
    EXPECT_EQ(view->Velocity(), Vector2(0));

    // Pulled past the top (elastic), it springs back to the edge.
    view->SetVerticalNormalizedPosition(1);
    Drag(start, start + Vector2(0, -200), 4);
    // At the top, a downward drag pulls the content to a negative y. The next two checks bracket
    // it: it moves past the edge, but by less than the finger's 200 px.
    EXPECT_LT(view->Content()->AnchoredPosition().y, 0);
    EXPECT_GT(view->Content()->AnchoredPosition().y, -200);  // rubber band
    driver.Release();
    driver.Frames(100);
    EXPECT_NEAR(view->Content()->AnchoredPosition().y, 0, 0.5f);
}

// The toggle starts on, so two taps report false and then true. The silent setter adds no third
// entry, and the check graphic is enabled only while the toggle is on.
TEST_F(Pointer, ToggleFlipsAndNotifies) {
    Toggle* toggle = CreateToggle("Sound", root, "Sound", true);
    std::vector<bool> seen;
    toggle->OnValueChanged().Add([&](bool on) { seen.push_back(on); });
    Graphic* check = toggle->GetGraphic();
    Tap(CentreOf(toggle));
    EXPECT_FALSE(toggle->IsOn());
    EXPECT_FALSE(check->IsEnabled());
    Tap(CentreOf(toggle));
    toggle->SetIsOnWithoutNotify(false);
    EXPECT_EQ(seen, (std::vector<bool>{false, true}));
}

TEST_F(Pointer, DropdownOpensChoosesAndCloses) {
    Dropdown* dd = CreateDropdown("Levels", root, {"Select", "Level1", "Level2", "Level3"});
    std::vector<int> changes;
    dd->OnValueChanged().Add([&](int v) { changes.push_back(v); });
    EXPECT_EQ(dd->CaptionText()->GetText(), "Select");

    // The silent setter still updates the caption; it only skips the listener, so changes stays
    // empty until a row is chosen.
    dd->SetValueWithoutNotify(2);
    EXPECT_EQ(dd->CaptionText()->GetText(), "Level2");
    EXPECT_TRUE(changes.empty());
    dd->SetValueWithoutNotify(99);  // clamped
    // Four options have indices 0 to 3, so 99 ends up at 3.
    EXPECT_EQ(dd->Value(), 3);

    Tap(CentreOf(dd));
    ASSERT_TRUE(dd->IsExpanded());
    // The list is built by the tap, so a frame runs before the rows' centres are used as tap
    // points.
    driver.Frame();
    Transform* content = dd->ListObject()->GetTransform()->Find("Content");
    ASSERT_NE(content, nullptr);
    ASSERT_EQ(content->ChildCount(), 4u);
    Tap(CentreOf(content->GetChild(1)->GetGameObject()->GetComponent<Button>()));
    EXPECT_FALSE(dd->IsExpanded());
    EXPECT_EQ(dd->Value(), 1);
    EXPECT_EQ(dd->CaptionText()->GetText(), "Level1");
    EXPECT_EQ(changes, (std::vector<int>{1}));

    // A tap outside the open list closes it without a change.
    Tap(CentreOf(dd));
    ASSERT_TRUE(dd->IsExpanded());
    Tap({20, 20});
    EXPECT_FALSE(dd->IsExpanded());
    EXPECT_EQ(changes.size(), 1u);
    driver.Frame();
    // IsExpanded turns false at once, but the list object is looked up only after another frame,
    // when it has to be gone from the scene.
    EXPECT_EQ(GameObject::Find("Dropdown List"), nullptr);
}

TEST_F(Pointer, InputFieldTakesTextWhileFocused) {
    InputField* field = CreateInputField("Name", root, "Enter name");
    field->SetCharacterLimit(5);
    std::vector<std::string> changes, ends;
    field->OnValueChanged().Add([&](const std::string& s) { changes.push_back(s); });
    field->OnEndEdit().Add([&](const std::string& s) { ends.push_back(s); });

    UiSystem::Get().FeedText("ignored");  // not focused
    EXPECT_EQ(field->GetText(), "");
    EXPECT_TRUE(field->Placeholder()->IsEnabled());

    Tap(CentreOf(field));
    ASSERT_TRUE(field->IsFocused());
    EXPECT_TRUE(UiSystem::Get().WantsTextInput());
    EXPECT_FALSE(field->Placeholder()->IsEnabled());
    // The accented letter takes two bytes but counts as one, so five characters fit in six bytes
    // and " world" is dropped.
    UiSystem::Get().FeedText("h\xC3\xA9llo world");  // limit: 5 code points
    EXPECT_EQ(field->GetText(), "h\xC3\xA9llo");
    // A key from the driver takes effect in the next frame, while the direct Backspace calls below
    // act at once.
    driver.Key(KeyCode::Backspace, true);
    driver.Frame();
    driver.Key(KeyCode::Backspace, false);
    EXPECT_EQ(field->GetText(), "h\xC3\xA9ll");
    field->Backspace();
    field->Backspace();
    EXPECT_EQ(field->GetText(), "h\xC3\xA9");
    // The shown text carries a caret while the field is focused. It is never part of GetText and
    // goes away when editing ends.
    EXPECT_EQ(field->TextComponent()->GetText(), "h\xC3\xA9|");

    // A press elsewhere ends editing.
    Tap({10, 10});
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(ends, (std::vector<std::string>{"h\xC3\xA9"}));
    EXPECT_EQ(field->TextComponent()->GetText(), "h\xC3\xA9");
    // One change for the whole fed string and one for each of the three deletions; the text fed
    // without focus and the end of editing add none.
    EXPECT_EQ(changes.size(), 4u);

    // Return also ends it; read-only fields never focus but show set text.
    Tap(CentreOf(field));
    driver.Key(KeyCode::Return, true);
    driver.Frame();
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(ends.size(), 2u);
    field->SetReadOnly(true);
    Tap(CentreOf(field));
    EXPECT_FALSE(field->IsFocused());
    // Read-only blocks the user, not the code: SetText still changes the text and notifies.
    field->SetText("Select a level to override");
    EXPECT_EQ(field->TextComponent()->GetText(), "Select a level to override");
    EXPECT_EQ(changes.back(), "Select a level to override");
}

// Logs each pointer event by name so that a test can compare the whole sequence. Drag entries also
// carry the x movement, cut to an integer, which shows how the motion was divided between events.
struct Recorder : Component, PointerHandler {
    std::vector<std::string> events;
    // The mask declares which events this handler wants. The single Drag flag covers begin, drag
    // and end.
    unsigned HandledPointerEvents() const override {
        return PointerEventKind::Down | PointerEventKind::Up | PointerEventKind::Click | PointerEventKind::Drag;
    }
    void OnPointerDown(PointerEventData&) override { events.push_back("down"); }
    void OnPointerUp(PointerEventData&) override { events.push_back("up"); }
    void OnPointerClick(PointerEventData&) override { events.push_back("click"); }
    void OnBeginDrag(PointerEventData&) override { events.push_back("begin"); }
    void OnDrag(PointerEventData& e) override { events.push_back("drag" + std::to_string(int(e.delta.x))); }
    void OnEndDrag(PointerEventData&) override { events.push_back("end"); }
};

TEST_F(Pointer, GameComponentsGetEventsInOrderAfterTheDragThreshold) {
    ui::Image* img = CreateImage("Pad", root, {400, 400});
    auto* rec = img->GetGameObject()->AddComponent<Recorder>();
    // Events go to the nearest handler above the hit graphic.
    ui::Image* child = CreateImage("Child", img->GetTransform(), {50, 50});
    Vector2 c = CentreOf(child);
    driver.Press(c);
    driver.Frame();
    driver.Move(c + Vector2(4, 0));  // under the threshold
    driver.Frame();
    driver.Move(c + Vector2(20, 0));
    driver.Frame();
    driver.Move(c + Vector2(30, 0));
    driver.Frame();
    driver.Release();
    driver.Frame();
    // The 4 px move sends nothing. At 20 px the drag begins and reports only the step since the
    // last move, 20 - 4 = 16, then 30 - 20 = 10. The click still comes, unlike in the scroll view,
    // because the same object took both press and drag, and it falls between up and end.
    EXPECT_EQ(rec->events, (std::vector<std::string>{"down", "begin", "drag16", "drag10", "up", "click", "end"}));
}

TEST_F(Pointer, ThrowingListenerIsReportedWithoutBreakingTheFrame) {
    // With strict off, the exception has to end up in the log instead of leaving Tap, and the
    // second listener must still run.
    engine.SetStrict(false);
    Button* button = CreateButton("B", root, "B");
    int after = 0;
    button->OnClick().Add([] { throw std::runtime_error("boom"); });
    button->OnClick().Add([&] { ++after; });
    LogCapture log;
    Tap(CentreOf(button));
    EXPECT_EQ(after, 1);
    EXPECT_TRUE(log.Contains("boom"));
}

TEST_F(Pointer, WorldCanvasTakesClicksThroughTheMainCamera) {
    GameObject* camGo = GameObject::Create("Main Camera");
    // The tag is what marks this camera as the main one, through which screen points are cast onto
    // the world canvas.
    camGo->SetTag("MainCamera");
    camGo->AddComponent<Camera>();
    camGo->GetTransform()->SetPosition({0, 0, -10});
    Canvas* world = CreateCanvas("Sign", RenderMode::WorldSpace);
    RectTransform* wrt = world->GetRectTransform();
    wrt->SetSizeDelta({200, 100});
    wrt->SetLocalScale({0.01f, 0.01f, 0.01f});  // 2 x 1 world units at the origin
    Button* button = CreateButton("Buy", wrt, "BUY", {200, 100});
    int clicks = 0;
    button->OnClick().Add([&] { ++clicks; });
    // The camera sits at z -10 on the axis through the origin, so the middle of the screen falls
    // on the middle of the sign.
    EXPECT_EQ(UiSystem::Get().Raycast({360, 640}), button->GetComponent<ui::Image>());
    Tap({360, 640});
    EXPECT_EQ(clicks, 1);
    Tap({360, 1200});  // above the sign
    EXPECT_EQ(clicks, 1);

    // A screen-space element over it wins.
    ui::Image* cover = CreateImage("Cover", root, {100, 100});
    Tap({360, 640});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(UiSystem::Get().Raycast({360, 640}), cover);
}

TEST_F(Pointer, TargetsDestroyedMidPressAreSkipped) {
    Button* button = CreateButton("B", root, "B");
    int clicks = 0;
    button->OnClick().Add([&] { ++clicks; });
    driver.Press(CentreOf(button));
    driver.Frame();
    // The object goes away between press and release, so the release frame has to cope with a
    // pressed target that no longer exists.
    DestroyImmediate(button->GetGameObject());
    driver.Release();
    driver.Frame();
    EXPECT_EQ(clicks, 0);

    // A listener that destroys its own button.
    Button* self = CreateButton("Self", root, "S");
    self->OnClick().Add([&, self] {
        ++clicks;
        Destroy(self->GetGameObject());
    });
    Tap(CentreOf(self));
    // The point is written out because the button may no longer be asked for its centre. The
    // second tap finds nothing there, so the count stays at 1.
    Tap({360, 640});
    EXPECT_EQ(clicks, 1);
}

} // namespace
