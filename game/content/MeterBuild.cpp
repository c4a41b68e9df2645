#include "game/content/MeterBuild.h"

#include <string>

#include "game/content/Hud.h"
#include "game/popcorn/MultiplierMeter.h"

using namespace engine;

namespace Popcorn::Content {

MultiplierMeter* BuildMeter(Transform* parent, Vector2 centre) {
    // The meter's node is the dial centre: everything is placed around its origin.
    GameObject* meterGo = UiNode(parent, "Meter", {0.5f, 0.5f}, centre, {0, 0})->GetGameObject();
    auto* meter = meterGo->AddComponent<MultiplierMeter>();
    Picture(meterGo->GetTransform(), "Dial", "sprites/circle.png", {0.5f, 0.5f}, {0, 0}, {560, 560},
            {0.15f, 0.1f, 0.25f, 0.8f});
    const int multipliers[] = {2, 3, 5, 3};
    const int bounds[] = {45, 90, 135, 180};
    for (int i = 0; i < 4; ++i) {
        Zone z;
        z.multiplier = multipliers[i];
        z.angleToZone = bounds[i];
        z.text = Label(meterGo->GetTransform(), "Zone" + std::to_string(i), "X" + std::to_string(z.multiplier),
                       {0.5f, 0.5f}, {0, 0}, {140, 70}, 44);
        meter->zones.push_back(z);
    }
    meter->LayOutLabels(METER_LABEL_RADIUS);
    // The needle turns about the dial centre. Its picture is drawn pointing up,
    // so it sits turned a quarter left: at Euler Z 0 the needle points along
    // DialDirection(0), to the left.
    ui::RectTransform* needle = UiNode(meterGo->GetTransform(), "Needle", {0.5f, 0.5f}, {0, 0}, {0, 0});
    needle->SetLocalEulerAngles({0, 0, -90});  // sweep angle 90: straight up
    ui::Image* picture =
        Picture(needle, "NeedleImage", "sprites/needle.png", {0.5f, 0.5f}, {0, 0}, {36, METER_NEEDLE_LENGTH});
    auto* pictureRt = static_cast<ui::RectTransform*>(picture->GetTransform());
    pictureRt->SetPivot({0.5f, 0.05f});
    pictureRt->SetAnchoredPosition({0, 0});
    pictureRt->SetLocalEulerAngles({0, 0, 90});
    meter->transform_Pointer = needle;
    meter->m_ForwardTime = 1.1f;
    meter->m_BackwardTime = 1.1f;
    return meter;
}

} // namespace Popcorn::Content
