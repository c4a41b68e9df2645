#include "game/popcorn/Tray.h"

#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "game/popcorn/Corn.h"
#include "game/popcorn/GameSounds.h"
#include "zimra/sdk/Bindings.h"

using namespace engine;
using namespace Zimra::Tech;

namespace Popcorn {

void Tray::Start() {
    Transform* body = GetTransform()->GetParent();
    if (!body) {
        Log::Error("Tray on \"" + GetGameObject()->GetPath() + "\" needs a tray body as its parent");
        return;
    }
    GameObject* d = GameObject::Create("dummy", body->GetParent());
    d->GetTransform()->SetPosition(body->Position());
    dummy = d;
    rb = body->GetGameObject()->GetComponent<Rigidbody>();
    pos = body->LocalPosition();
    ShowCount();
}

std::string Tray::CounterText() const { return std::to_string(cornCount) + "/" + std::to_string(minCorn); }

void Tray::ShowCount() {
    if (counter) counter->SetText(CounterText());
}

// The tray body is a kinematic body the popcorn lands on: it moves in steps.
void Tray::FixedUpdate() {
    if (shake) {
        pingPongY = Mathf::PingPong(Time::fixedTime() * 3.0f, 0.7f);
    } else {
        pingPongY = pingPongY + (0.0f - pingPongY) * std::min(1.0f, Time::fixedDeltaTime() * 3.0f);
    }
    if (!dummy) return;
    Transform* d = dummy->GetTransform();
    Vector3 local = d->LocalPosition();
    d->SetLocalPosition({local.x, pos.y + pingPongY, local.z});
    if (rb) rb->MovePosition(d->Position());
}

// The top of the screen belongs to the HUD's top bar: the counter of a tray far
// down the conveyor, which the view puts up there, waits until it comes below.
void Tray::LateUpdate() {
    if (!counter) return;
    Camera* camera = Camera::Main();
    if (!camera || Screen::Height() <= 0) return;
    const Vector3 at = camera->WorldToScreenPoint(counter->GetTransform()->Position());
    const bool show = at.z > 0 && at.y < float(Screen::Height()) * (1.0f - TOP_BAR_SHARE);
    if (counter->IsEnabled() != show) counter->SetEnabled(show);
}

void Tray::OnTriggerEnter(Collider& c) {
    if (!c.CompareTag(Bindings::TagName(Bindings::Tags::Popcorn))) return;
    Corn* corn = c.GetGameObject()->GetComponent<Corn>();
    if (!corn || !corn->pop) return;
    if (!m_Counted.insert(corn->GetInstanceID()).second) return;
    ++cornCount;
    Sfx::TrayFill();
    ShowCount();
    shake = shake2 = true;
    StartRoutine(StopShake(0.5f));
}

Routine Tray::StopShake(float seconds) {
    shake2 = false;
    co_await Wait(seconds);
    if (!shake2) shake = false;
}

bool Tray::GoodToGo() {
    if (cornCount < minCorn) return false;
    if (cover) Tween::LocalMoveZ(cover.Get(), 0.0f, 0.4f);
    return true;
}

} // namespace Popcorn
