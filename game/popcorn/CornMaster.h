#pragma once
// CornMaster: the driver of a popcorn level. It fills the ladle with kernels
// when the level is built, turns the held pointer into ladle dips (stage 2) or
// a hand that follows the pointer (stage 1), moves the conveyor, runs the
// debuff / refill / collect / finish sequences that the ladle's GameLoop
// reports, shows emoji reactions, and ends the level.
//
// Timings: debuff 2 s (ladle forced up, stays up until the pointer is
// released once); refill 2.5 s pause; collect about 3.9 s (0.75 s move with a
// 0.3 s wait, 1.3 s tip, 1 s wait, 0.6 s tip back, 0.7 s return); a reaction
// grows 0.2 s, stays 2.5 s, shrinks 0.15 s.
//
// Everything that moves the ladle or changes what the kernels meet (the dip,
// the conveyor, the debuff and refill timers, the collect's moves, the spawn
// funnel) runs in physics steps and counts step time, so a level plays the
// same whatever the frame rate: only the reactions and the prompt are drawn
// per frame.
#include <string>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/core/Core.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/VirtualCamera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/popcorn/StepTimer.h"
#include "zimra/sdk/EventManager.h"
#include "zimra/sdk/HapticManager.h"
#include "zimra/sdk/UIManager.h"

namespace Zimra::Tech {
class GlobalPoolManager;
class HCLevelConfig;
} // namespace Zimra::Tech

namespace Popcorn {

class CameraShakerCine;
class GameLoop;
class Tray;
class Finish;

class CornMaster : public engine::Component {
public:
    static CornMaster* Instance() { return s_Instance.Get(); }

    // Authored in the scene.
    engine::Ref<engine::ParticleSystem> m_OilParticles;
    engine::Ref<engine::GameObject> m_Trails;
    engine::Ref<engine::Transform> m_CornSpawn;
    std::vector<std::string> m_BadMsg;
    std::vector<engine::Sprite> m_GoodSprite;
    std::vector<engine::Sprite> m_BadSprite;
    engine::Ref<engine::Transform> m_EmojiParent;
    engine::Ref<engine::ui::Text> m_EmojiText;
    engine::Ref<engine::ui::Image> m_EmojiSprite;
    engine::Ref<engine::Transform> m_Hand;
    engine::Ref<engine::Transform> m_ConveyerParent;
    engine::Ref<engine::Transform> m_Laddle;
    engine::Ref<engine::Transform> m_LaddleUp;
    engine::Ref<engine::Transform> m_LaddleDown;
    engine::AnimationCurve m_LaddleCurve;
    engine::Vector3 m_LaddleRot{0};
    engine::Vector3 m_LaddleRot2{0};
    engine::Ref<engine::Transform> m_StartText;
    engine::Ref<engine::GameObject> m_GateCol;
    engine::Ref<CameraShakerCine> m_Shaker;
    uint32_t m_Raymask = engine::LayerMask::EVERYTHING;
    float m_LaddleSpeed = 2.0f;
    float m_LaddleDipSpeed = 2.0f;
    int m_CornPerDebuff = 100;
    bool m_Camzoom = false;
    float m_MinZoom = 60.0f;
    float m_MaxZoom = 40.0f;
    engine::Ref<engine::VirtualCamera> m_Cam;
    bool activated = false;
    int step = 1;

    // Run-time state.
    float laddleDipTimer = 0.0f;
    float textPingpong = 0.0f;
    engine::Ray ray;
    engine::RaycastHit hit;
    int cornCount = 720;
    int cornPerFrame = 2;
    std::string cornPool = "Corn1";
    bool started = false;
    bool debuff = false;
    bool mBusy = false;
    bool collect = false;
    bool refill = false;
    bool gameOver = false;
    bool emojiBusy = false;
    bool emojiCancel = false;
    int debuffCorn = 0;
    engine::Ref<Popcorn::Tray> lastTray;
    engine::Ref<Popcorn::Finish> finish;
    engine::Ref<engine::Rigidbody> laddleRB;
    engine::Ref<Popcorn::GameLoop> loop;  // set by the ladle's GameLoop on its first frame

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;

    void OnLoaded(const Zimra::Tech::EventData& val);
    void Activate() { activated = true; }
    void Debuff();
    bool DebuffCorn();
    void Refill();
    void Collect(Tray* t);
    void Finish(bool success);

    // Kernels placed by the last spawn (for tests and tools).
    int SpawnedCount() const { return m_Spawned; }
    const Zimra::Tech::HCLevelConfig* LevelConfig() const { return lconfig; }

private:
    // The collect's moves, played in physics steps (see Collect).
    struct CollectMotion {
        double t = 0;
        engine::Vector3 from{0};
        engine::Quaternion tipFrom{1, 0, 0, 0};
        engine::Quaternion backFrom{1, 0, 0, 0};
        engine::Vector3 returnFrom{0};
    };

    void SpawnCorn();
    void ShowEmoji(bool good);
    void TickTimers(float dt);
    void StepCollect(float dt);
    void EndCollect();
    engine::Routine HideEmoji(float seconds);
    engine::Quaternion LadleRotation() const;
    void SetLadleRotation(const engine::Quaternion& q);
    engine::Vector3 LadlePosition() const;
    void SetLadlePosition(const engine::Vector3& p);

    static inline engine::Ref<CornMaster> s_Instance;

    Zimra::Tech::EventManager* eventManager = nullptr;
    Zimra::Tech::UIManager* uiManager = nullptr;
    Zimra::Tech::GlobalPoolManager* pool = nullptr;
    Zimra::Tech::HapticManager* haptics = nullptr;
    const Zimra::Tech::HCLevelConfig* lconfig = nullptr;
    int m_Spawned = 0;
    // Presses and releases seen by Update in a frame without a physics step,
    // kept for the next step so that none is lost.
    bool m_PendingPress = false;
    bool m_PendingRelease = false;
    int64_t m_LastStepFrame = -1;
    StepTimer m_SpawnTimer, m_DebuffTimer, m_RefillTimer;
    CollectMotion m_Collect;
};

} // namespace Popcorn
