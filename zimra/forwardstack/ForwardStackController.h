#pragma once
// ForwardStackController: the forward stack's player. It runs straight
// ahead along world +Z at m_ForwardSpeed, is steered sideways by horizontal
// finger drags (a drag that starts on the UI does not steer; a finger held
// still does not either), collects the idle nodes it touches into its
// StackManager's chain, and stops at an object tagged "Finish", where the
// view switches for good to Bindings::Cameras::CornCam.
//
// MoveEnabled is the "player moves" switch (the component's own enabled
// state is the engine's and stays separate).
#include "engine/core/Input.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "zimra/sdk/SingletonMB.h"

namespace engine {
class Collider;
}

namespace Zimra::Tech {

class CameraSwitcher;
class HapticManager;
class StackManager;

class ForwardStackController : public SingletonMB<ForwardStackController> {
public:
    bool MoveEnabled = true;
    engine::Ref<CameraSwitcher> m_CameraSwitcher;
    float m_ForwardSpeed = 5.0f;
    float m_SidewaysSpeed = 0.4f;
    engine::Ref<StackManager> m_StackManager;
    // Layers this player reads and gives: nodes lying on the track, and nodes in its chain.
    int m_IdleNodeLayer = 7;
    int m_StackNodeLayer = 6;

    StackManager* GetStackManager() const;
    const engine::Vector3& SwipeDelta() const { return m_SwipeDelta; }
    bool IsTouching() const { return m_IsTouching; }
    // True once the finish has been reached.
    bool ReachedFinish() const { return m_ReachedFinish; }

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    void FingerDown(const engine::Finger& finger);
    void FingerUpdate(const engine::Finger& finger);
    void FingerUp(const engine::Finger& finger);
    void EndRun();

    engine::Vector3 m_SwipeDelta{0};
    bool m_IsTouching = false;
    bool m_ReachedFinish = false;
    HapticManager* m_Haptics = nullptr;
    int m_DownId = 0, m_UpdateId = 0, m_UpId = 0;
};

} // namespace Zimra::Tech
