#include "DemoCanvas.h"

#include <cmath>

#include "Demo.h"
#include "engine/core/Core.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"

using namespace engine;

namespace demo {
namespace {

// Fills and empties the meter, so the filled image shows it moves.
class MeterSweep : public Component {
public:
    Ref<ui::Image> meter;
    void Update() override {
        if (meter) meter->SetFillAmount(0.5f + 0.5f * std::sin(Time::time() * 1.5f));
    }
};

// Elements are placed by their centre, measured from the bottom-left corner.
void PlaceAt(Component* c, Vector2 centre) {
    auto* rt = dynamic_cast<ui::RectTransform*>(c->GetTransform());
    rt->SetAnchors({0, 0}, {0, 0});
    rt->SetAnchoredPosition(centre);
}

} // namespace

void BuildDemoCanvas(DemoDirector& director) {
    ui::Canvas* canvas = ui::CreateCanvas("Canvas");
    Transform* root = canvas->GetTransform();

    ui::Text* title = ui::CreateText("Title", root, "Popcorn engine demo", 44, {600, 70});
    title->SetColor(TITLE_COLOR);
    title->SetAlignment(ui::TextAnchor::MiddleCenter);
    PlaceAt(title, TITLE_CENTER);

    ui::Image* track = ui::CreateImage("Meter", root, {420, 36}, {0.15f, 0.15f, 0.2f, 0.6f});
    PlaceAt(track, METER_CENTER);
    ui::Image* fill = ui::CreateImage("Fill", track->GetTransform(), {420, 36}, {0.95f, 0.75f, 0.15f, 1});
    fill->SetType(ui::ImageType::Filled);
    fill->SetFillMethod(ui::FillMethod::Horizontal);
    fill->SetFillOrigin(ui::FillOrigin::Left);
    fill->SetFillAmount(0.5f);
    fill->SetRaycastTarget(false);
    director.GetGameObject()->AddComponent<MeterSweep>()->meter = fill;

    ui::Button* button = ui::CreateButton("Pop Button", root, "Pop!", BUTTON_SIZE);
    button->GetComponent<ui::Image>()->SetColor(BUTTON_COLOR);
    PlaceAt(button, BUTTON_CENTER);
    DemoDirector* d = &director;
    Ref<DemoDirector> ref(d);
    button->OnClick().Add([ref] {
        if (ref) ref->OnButtonClicked();
    });

    ui::Joystick* stick = ui::CreateJoystick("Joystick", root, ui::JoystickType::Fixed, JOYSTICK_SIZE);
    PlaceAt(stick, JOYSTICK_CENTER);
    director.joystick = stick;
}

void BuildWorldLabel(const std::string& text, Vector3 position) {
    ui::Canvas* canvas = ui::CreateCanvas("Label " + text, ui::RenderMode::WorldSpace);
    auto* rt = dynamic_cast<ui::RectTransform*>(canvas->GetTransform());
    rt->SetSizeDelta({300, 80});
    rt->SetPosition(position);
    rt->SetLocalScale(Vector3(0.01f));  // 300 canvas units = 3 m
    rt->SetEulerAngles({22, 0, 0});     // faces the wide camera
    canvas->SetDynamicPixelsPerUnit(2.0f);
    ui::Text* label = ui::CreateText("Text", rt, text, 56, {300, 80});
    label->SetAlignment(ui::TextAnchor::MiddleCenter);
    label->SetColor({1, 1, 1, 1});
}

Vector2 JoystickValue(Component* joystick) {
    auto* j = dynamic_cast<ui::Joystick*>(joystick);
    return j ? j->Direction() : Vector2(0);
}

} // namespace demo
