/*
 * Turns pointer input and the ladle's reports into the motion of a level. OnLoaded brings the
 * config and spawns the kernels; until a press has set started and activated is true, physics
 * steps only run timers and take in input. After that, step selects between dipping the ladle and
 * moving the hand. Debuff, Refill and Collect raise flags that hold back the dip and the conveyor,
 * and TickTimers and StepCollect lower them again. Finish sets gameOver, which ends the driving
 * but not the timers.
 */
#include "game/popcorn/CornMaster.h"

#include <any>

#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "game/popcorn/CameraShakerCine.h"
#include "game/popcorn/Finish.h"
#include "game/popcorn/GameLoop.h"
#include "game/popcorn/GameSounds.h"
#include "game/popcorn/Tray.h"
#include "zimra/levels/HCLevelConfig.h"
#include "zimra/sdk/GlobalPoolManager.h"
#include "zimra/sdk/ZimraSDK.h"

using namespace engine;
using namespace Zimra::Tech;

namespace Popcorn {

namespace {
// The collect, in seconds from the tray contact: the ladle moves down to its
// pouring height (0.75 s); from 0.3 s it tips to 115 degrees (1.3 s), holds it
// 1 s, tips back (0.6 s) and returns up (0.7 s). Each move eases as a tween
// does by default.
constexpr double DOWN_LENGTH = 0.75, TIP_START = 0.3, TIP_LENGTH = 1.3, HOLD = 1.0, BACK_LENGTH = 0.6,
                 RETURN_LENGTH = 0.7;
// With these lengths the tip ends at 1.6 s, the tilt back runs from 2.6 s to 3.2 s, and the return
// ends at 3.9 s.
constexpr double TIP_END = TIP_START + TIP_LENGTH, BACK_START = TIP_END + HOLD, BACK_END = BACK_START + BACK_LENGTH,
                 RETURN_END = BACK_END + RETURN_LENGTH;
// Fifteen steps of 0.02f add up to slightly less than 0.3, so without this margin the tip would
// start one step late.
constexpr double STEP_EPSILON = 1e-5;  // step lengths add up in float
constexpr float TIP_DEGREES = 115.0f;
// A press on a control (SHOP, LEADERBOARD, MODES) is the control's, not the level's start.
bool StartPress() { return Input::GetMouseButtonDown(0) && !Input::IsPointerOverGui(Input::MousePosition()); }
} // namespace

void CornMaster::Awake() {
    if (s_Instance && s_Instance.Get() != this) {
        Destroy(this);
    } else {
        s_Instance = this;
    }
    ZimraSDK* sdk = ZimraSDK::Instance();
    eventManager = sdk->GetManager<EventManager>();
    uiManager = sdk->GetManager<UIManager>();
    pool = sdk->GetManager<GlobalPoolManager>();
    haptics = sdk->GetManager<HapticManager>();
}

void CornMaster::OnEnable() {
    if (eventManager) eventManager->StartListening(Bindings::Events::OnLoaded, this, &CornMaster::OnLoaded);
}

void CornMaster::OnDisable() {
    if (eventManager) eventManager->StopListening(Bindings::Events::OnLoaded, this, &CornMaster::OnLoaded);
}

void CornMaster::OnDestroy() {
    // A duplicate that Awake destroyed also comes through here and must not clear the reference to
    // the real instance.
    if (s_Instance.Get() == this) s_Instance.Reset();
}

void CornMaster::Start() {
    if (m_Laddle) laddleRB = m_Laddle->GetComponent<Rigidbody>();
    if (m_StartText) {
        m_StartText->GetGameObject()->SetActive(true);
        m_StartText->SetLocalScale({1, 1, 1});
    }
}

void CornMaster::OnLoaded(const EventData& val) {
    Log::Info("loaded");
    // The event must carry exactly a const HCLevelConfig pointer, since any_cast throws on another
    // type, and it must not be null, as its fields are read at once.
    const HCLevelConfig* config = std::any_cast<const HCLevelConfig*>(val);
    lconfig = config;
    if (GameObject* conveyer = GameObject::FindWithTag(Bindings::TagName(Bindings::Tags::Conveyer)))
        m_ConveyerParent = conveyer->GetTransform();
    // Qualified because inside CornMaster the plain name Finish means the method, not the class.
    finish = FindObjectOfType<Popcorn::Finish>();
    cornPerFrame = config->cornPerFrame;
    cornCount = config->cornCount;
    cornPool = config->cornPool;
    SpawnCorn();
}

void CornMaster::SpawnCorn() {
    m_Spawned = 0;
    // At least one kernel a batch: the level loader refuses less, and a loop
    // that never advances must not hang the game.
    const int batch = std::max(1, cornPerFrame);
    Vector3 origin = m_CornSpawn ? m_CornSpawn->Position() : Vector3(0);
    // Whole batches are requested, so the total rounds up: a cornCount of 5 with batches of 2 asks
    // for 6 kernels. When the pool has none to give, that kernel is skipped and not counted in
    // m_Spawned.
    for (int i = 0; i < cornCount; i += batch) {
        for (int j = 0; j < batch; ++j) {
            Vector3 at = origin + Vector3(0, float(j), 0) + Random::InsideUnitSphere() * 3.0f;
            GameObject* corn = pool->GetItemFromPool(cornPool, at);
            if (!corn) continue;
            // Kernels belong to the level: they go when its scene goes.
            SceneManager::MoveGameObjectToScene(corn, SceneManager::GetActiveScene());
            ++m_Spawned;
        }
    }
    m_SpawnTimer.Start(1.5);
}

// Called before FixedUpdate checks started, so the spawn funnel closes 1.5 s after the spawn even
// if nobody has pressed yet. The end of a debuff also resets debuffCorn, which gives the next
// debuff its full quota of throws.
void CornMaster::TickTimers(float dt) {
    if (m_SpawnTimer.Tick(dt) && m_CornSpawn) m_CornSpawn->GetGameObject()->SetActive(false);
    if (m_DebuffTimer.Tick(dt)) {
        debuff = false;
        debuffCorn = 0;
        if (m_GateCol) m_GateCol->SetActive(true);
    }
    if (m_RefillTimer.Tick(dt)) refill = false;
}

void CornMaster::Update() {
    if (!started && m_StartText) {
        textPingpong = Mathf::PingPong(Time::time(), 1.0f);
        m_StartText->SetLocalScale(Vector3(1) * (1.0f + 0.2f * textPingpong));
    }
    // The distance follows the dip: with the defaults it is 40 with the ladle up, 50 halfway and
    // 60 fully down.
    if (m_Camzoom && m_Cam)
        m_Cam->Framing().cameraDistance = m_MaxZoom + (m_MinZoom - m_MaxZoom) * Mathf::Clamp01(laddleDipTimer);
    // A physics step in this frame has already read the same button events; storing them as well
    // would deliver them a second time in the next step.
    if (m_LastStepFrame != Time::frameCount()) {
        m_PendingPress |= StartPress();
        m_PendingRelease |= Input::GetMouseButtonUp(0);
    }
}

// Without a rigidbody the ladle reads as unrotated at the origin and writes to it are dropped, so
// callers need no check of their own.
Quaternion CornMaster::LadleRotation() const { return laddleRB ? laddleRB->Rotation() : Quaternion(1, 0, 0, 0); }
void CornMaster::SetLadleRotation(const Quaternion& q) {
    if (laddleRB) laddleRB->MoveRotation(q);
}
Vector3 CornMaster::LadlePosition() const { return laddleRB ? laddleRB->Position() : Vector3(0); }
void CornMaster::SetLadlePosition(const Vector3& p) {
    if (laddleRB) laddleRB->MovePosition(p);
}

void CornMaster::FixedUpdate() {
    const float dt = Time::fixedDeltaTime();
    const bool pressed = StartPress() || m_PendingPress;
    const bool released = Input::GetMouseButtonUp(0) || m_PendingRelease;
    m_PendingPress = m_PendingRelease = false;
    m_LastStepFrame = Time::frameCount();
    TickTimers(dt);

    if (pressed && !started) {
        started = true;
        if (m_StartText) {
            // The callback holds its own reference and tests it, because the prompt may be
            // destroyed before the 0.25 s are over.
            Ref<Transform> prompt = m_StartText;
            Tween::Scale(m_StartText.Get(), 0.0f, 0.25f).OnComplete([prompt] {
                if (prompt) prompt->GetGameObject()->SetActive(false);
            });
        }
    }
    if (!started) return;
    // A release during the debuff's 2 s already counts, so a pointer pressed again before the end
    // dips the ladle as soon as debuff clears.
    if (released) mBusy = false;
    if (!activated || gameOver) return;

    if (step == 2) {
        // A collect that ends in this step hands the ladle back from the next one.
        const bool collecting = collect;
        if (collecting) StepCollect(dt);
        if (!collecting && !refill) {
            Vector3 rot;
            if (Input::GetMouseButton(0) && !debuff && !mBusy) {
                // At the default speed of 2 a full dip takes 0.5 s, or 0.04 per step of 0.02 s.
                // Letting go partway reverses from the current value, so the ladle's height does
                // not jump.
                laddleDipTimer = Mathf::MoveTowards(laddleDipTimer, 1.0f, dt * m_LaddleDipSpeed);
                rot = m_LaddleRot;
            } else {
                laddleDipTimer = Mathf::MoveTowards(laddleDipTimer, 0.0f, dt * m_LaddleDipSpeed);
                rot = m_LaddleRot2;
            }
            float f = m_LaddleCurve.Evaluate(laddleDipTimer);
            SetLadleRotation(EulerToQuaternion(rot * f));
            if (m_LaddleUp && m_LaddleDown) {
                Vector3 up = m_LaddleUp->Position(), down = m_LaddleDown->Position();
                SetLadlePosition(up + (down - up) * Mathf::Clamp01(laddleDipTimer));
            }
            // MoveTowards stops exactly on its target, so the equality holds at full depth.
            // emojiBusy keeps a held dip from starting a reaction in every step.
            if (laddleDipTimer == 1.0f && !emojiBusy) ShowEmoji(true);
        }
        // Testing the copy of collect taken before StepCollect keeps the conveyor still in the
        // step that ends the collect too.
        if (!debuff && !collecting && !refill && m_ConveyerParent) {
            Transform* c = m_ConveyerParent.Get();
            c->SetPosition(c->Position() - c->Forward() * (m_LaddleSpeed * dt));
        }
        if (m_OilParticles && loop) {
            if (loop->beingDipped && !m_OilParticles->IsPlaying()) m_OilParticles->Play();
            else if (!loop->beingDipped && m_OilParticles->IsPlaying()) m_OilParticles->Stop();
        }
    } else if (step == 1) {
        Camera* camera = Camera::Main();
        if (camera && m_Hand) {
            ViewRay view = camera->ScreenPointToRay(Input::MousePosition());
            ray = Ray{view.origin, view.direction};
            if (Input::GetMouseButton(0) && Physics::Raycast(ray, hit, 200.0f, m_Raymask)) {
                m_Hand->SetPosition(hit.point);
            } else {
                // With the button up, or with nothing hit within 200 units, the hand floats 15
                // units along the pointer's ray.
                m_Hand->SetPosition(ray.GetPoint(15.0f));
            }
        }
    }
}

void CornMaster::Debuff() {
    // A second hit during a running debuff is ignored, so it neither extends the 2 s nor throws
    // more kernels.
    if (debuff) return;
    if (m_Shaker) m_Shaker->ShakeOnce();
    if (haptics) haptics->PlayHaptic(HapticKind::HeavyImpact);
    eventManager->TriggerEvent(Bindings::Events::OnDebuff, EventData{});
    debuff = true;
    mBusy = true;
    if (m_GateCol) m_GateCol->SetActive(false);
    ShowEmoji(false);
    m_DebuffTimer.Start(2.0);
}

// Kernels in the ladle call this from Corn::OnDebuff. With the default quota of 100 and 130
// kernels inside, the first 100 are thrown out and the other 30 only hop.
bool CornMaster::DebuffCorn() {
    if (debuffCorn < m_CornPerDebuff) {
        ++debuffCorn;
        return true;
    }
    return false;
}

void CornMaster::Refill() {
    // While this is set the dip code is skipped altogether, so the ladle stays where it is,
    // whereas a debuff makes it rise.
    refill = true;
    if (!emojiBusy) ShowEmoji(true);
    m_RefillTimer.Start(2.5);
}

void CornMaster::Collect(Tray* t) {
    collect = true;
    lastTray = t;
    if (m_GateCol) m_GateCol->SetActive(false);
    if (m_Trails) m_Trails->SetActive(false);
    // A fresh CollectMotion puts the clock back to zero; the start position is read now because
    // the down move interpolates from it in every step.
    m_Collect = CollectMotion{};
    m_Collect.from = LadlePosition();
}

// Advances the collect's clock by one step and poses the ladle for the new time. The times before
// and after the step bracket it, so crossed is true in a single step for each mark, and that step
// records the pose the next move starts from. A move also runs in the step that passes its end:
// going from 0.74 to 0.76 s, the down move gets a fraction clamped to 1 and is completed.
void CornMaster::StepCollect(float dt) {
    CollectMotion& c = m_Collect;
    const double before = c.t;
    c.t += dt;
    auto reached = [&](double at) { return c.t >= at - STEP_EPSILON; };
    auto crossed = [&](double at) { return before < at - STEP_EPSILON && reached(at); };
    auto eased = [&](double start, double length) {
        return Easing::Evaluate(DEFAULT_EASE, Mathf::Clamp01(float((c.t - start) / length)));
    };
    // With no ladle to move, the clock still runs its full length, so EndCollect restores the gate
    // and judges the tray.
    if (!laddleRB) {
        if (reached(RETURN_END)) EndCollect();
        return;
    }
    if (m_LaddleDown && before < DOWN_LENGTH - STEP_EPSILON) {
        const Vector3 to = m_LaddleDown->Position() + Vector3(0, 2, 0);
        SetLadlePosition(c.from + (to - c.from) * eased(0, DOWN_LENGTH));
    }
    // Must come before the slerp below, which already reads tipFrom in this same step. The tip
    // overlaps the down move from 0.3 to 0.75 s; one writes rotation, the other position.
    if (crossed(TIP_START)) c.tipFrom = LadleRotation();
    if (reached(TIP_START) && before < TIP_END - STEP_EPSILON)
        SetLadleRotation(glm::normalize(
            glm::slerp(c.tipFrom, EulerToQuaternion({TIP_DEGREES, 0, 0}), eased(TIP_START, TIP_LENGTH))));
    if (crossed(BACK_START)) c.backFrom = LadleRotation();
    // Turns back relative to the recorded pose: from a tilt of 115 degrees, half the eased way
    // takes off 57.5 and the end leaves 0. Multiplying on the left makes it a turn about the
    // world's x axis.
    if (reached(BACK_START) && before < BACK_END - STEP_EPSILON)
        SetLadleRotation(AngleAxis(-TIP_DEGREES * eased(BACK_START, BACK_LENGTH), Vec3::Right) * c.backFrom);
    if (crossed(BACK_END)) c.returnFrom = LadlePosition();
    // Needs no upper bound, since EndCollect clears collect in the step that reaches RETURN_END.
    if (reached(BACK_END)) {
        const Vector3 up = m_LaddleUp ? m_LaddleUp->Position() : c.returnFrom;
        SetLadlePosition(c.returnFrom + (up - c.returnFrom) * eased(BACK_END, RETURN_LENGTH));
    }
    if (reached(RETURN_END)) EndCollect();
}

void CornMaster::EndCollect() {
    collect = false;
    if (m_Trails) m_Trails->SetActive(true);
    if (m_GateCol) m_GateCol->SetActive(true);
    // The tray is judged only once the ladle is back. A good tray leaves the level running; this
    // path can only fail it.
    if (lastTray && !lastTray->GoodToGo()) Finish(false);
}

void CornMaster::ShowEmoji(bool good) {
    // If the earlier reaction's HideEmoji is still waiting, it uses up this flag and leaves the
    // bubble for the newer routine to hide.
    if (emojiBusy) emojiCancel = true;
    emojiBusy = true;
    if (good) {
        int i = Random::Range(0, int(m_GoodSprite.size()));
        if (m_EmojiText) m_EmojiText->SetText("");
        if (m_EmojiSprite) m_EmojiSprite->SetSprite(m_GoodSprite.at(size_t(i)));
    } else {
        int i = Random::Range(0, int(m_BadSprite.size()));
        // Message and sprite share one index, so m_BadMsg needs at least as many entries as
        // m_BadSprite; at throws when it is shorter.
        if (m_EmojiText) m_EmojiText->SetText(m_BadMsg.at(size_t(i)));
        if (m_EmojiSprite) m_EmojiSprite->SetSprite(m_BadSprite.at(size_t(i)));
    }
    if (!m_EmojiParent) return;
    Tween::Scale(m_EmojiParent.Get(), 1.0f, 0.2f).SetTarget(this).OnComplete([this] { StartRoutine(HideEmoji(2.5f)); });
}

Routine CornMaster::HideEmoji(float seconds) {
    co_await Wait(seconds);
    if (emojiCancel) {
        emojiCancel = false;
        co_return;
    }
    if (!m_EmojiParent) co_return;
    // emojiBusy drops only after the shrink, so an undisturbed reaction holds off good ones for
    // about 2.85 s: 0.2 growing, 2.5 waiting and 0.15 shrinking.
    Tween::Scale(m_EmojiParent.Get(), 0.0f, 0.15f).SetTarget(this).OnComplete([this] { emojiBusy = false; });
}

void CornMaster::Finish(bool success) {
    // From the next physics step on, FixedUpdate returns before any ladle, conveyor or hand
    // movement.
    gameOver = true;
    if (success) {
        if (finish) finish->Done();
        if (haptics) haptics->PlayHaptic(HapticKind::Success);
        Sfx::Play(Bindings::Sounds::LevelWin);
        if (uiManager) uiManager->ShowCanvasScreen(Bindings::GameCanvasScreenTypes::GameOverSuccessScreen);
    } else {
        if (haptics) haptics->PlayHaptic(HapticKind::Failure);
        Sfx::Play(Bindings::Sounds::LevelFail);
        if (uiManager) uiManager->ShowCanvasScreen(Bindings::GameCanvasScreenTypes::GameOverFailScreen);
    }
    if (IGameController* controller = ZimraSDK::Instance()->Controller()) controller->CompleteLevel(success, 0);
}

} // namespace Popcorn
