/*
 * Builds a world-number label and a hidden new-world popup on a canvas and returns the components
 * that run them. These sit on a host object of their own, so switching the popup's panel off
 * leaves them active.
 */
#include "game/worldmap/WorldHud.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/content/Hud.h"
#include "zimra/idlearcade/map/WorldPopups.h"

using namespace engine;
using namespace Popcorn::Content;

namespace Popcorn::WorldMap {

WorldHud BuildWorldHud(Transform* canvas, Vector2 labelAt) {
    WorldHud hud;
    GameObject* host = GameObject::Create("WorldHud", canvas);
    hud.label = host->AddComponent<Zimra::Tech::IdleArcade::CurrentWorldNumber>();
    hud.label->m_TextPlaceholder = Label(canvas, "WorldNumber", "WORLD #", {0.5f, 1}, labelAt, {400, 56}, 40);

    ui::Image* panel = Panel(canvas, "NewWorldPopup", {0.5f, 0.5f}, {0, 80}, {560, 420}, {0.16f, 0.16f, 0.22f, 0.96f});
    Transform* p = panel->GetTransform();
    Label(p, "Title", "NEW WORLD!", {0.5f, 1}, {0, -80}, {500, 80}, 64, {1.0f, 0.82f, 0.2f, 1});
    auto* number = Label(p, "Number", "WORLD #", {0.5f, 0.5f}, {0, 10}, {500, 70}, 48);
    // A second number component on the same host, which feeds the popup's text; hud.label stays
    // the first one.
    host->AddComponent<Zimra::Tech::IdleArcade::CurrentWorldNumber>()->m_TextPlaceholder = number;
    ui::Button* ok = TextButton(p, "NewWorldOk", "OK", {0.5f, 0}, {0, 80}, {220, 90}, {0.2f, 0.55f, 0.95f, 1}, 44);
    hud.popup = host->AddComponent<Zimra::Tech::IdleArcade::NewWorldPopup>();
    hud.popup->m_Popup = panel->GetGameObject();
    // The handler captures a Ref instead of the raw pointer, so a click after the component is
    // gone does nothing.
    Ref<Zimra::Tech::IdleArcade::NewWorldPopup> popup(hud.popup);
    ok->OnClick().Add([popup] {
        if (popup) popup->HidePopup();
    });
    panel->GetGameObject()->SetActive(false);
    return hud;
}

} // namespace Popcorn::WorldMap
