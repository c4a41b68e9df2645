#pragma once
// Node: the forward stack's pickup. On the track (IDLE) it waits; once in a
// chain it reacts to what it touches: an idle node is added to the chain
// (behind the newest node, whoever touched it), a normal obstacle throws this
// node and every node beyond it ahead onto the track, a killer obstacle
// destroys them. Collected nodes swell one after the other back towards the
// player (the scale signal).
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "zimra/forwardstack/INode.h"

namespace Zimra::Tech {

class Node : public INode {
public:
    bool m_IsFirstNode = false;
    int m_IdleNodeLayer = 7;
    int m_StackNodeLayer = 6;
    int m_NormalDebuffLayer = 8;
    int m_KillerDebuffLayer = 9;
    int m_SnatchDebuffLayer = 12;  // reserved: nothing reacts to it
    engine::Ease m_Ease = engine::Ease::OutQuad;
    float m_ScaleDelta = 0.6f;
    bool m_IsAvailableForPickup = false;
    bool m_CanCollide = true;

    void SetTweenModel(engine::Transform* model);
    engine::Transform* TweenModel() const { return m_TweenModel.Get(); }
    void SetNewPickupPosition(const engine::Vector3& p) { m_NewPickupPosition = p; }
    float ZOffset() const { return m_ZOffset; }

    engine::Transform* HeadNode() const override { return m_HeadNode.Get(); }
    void SetHeadNode(engine::Transform* head) override { m_HeadNode = head; }
    bool AvaiableForPickup() const override { return m_IsAvailableForPickup; }
    void ScaleSignal() override;
    void RemoveNodeAfterHit() override;
    void OnStateChange(NodeState state) override;
    // For designers' animation events: a quick swell of the node itself.
    void AnimatePaste();

    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    engine::Routine ScaleSignalRoutine();

    StackManager* m_PlayerStackManager = nullptr;
    engine::Vector3 m_InitialScale{1};
    engine::Sequence m_ScaleTween;
    engine::Sequence m_ThrowTween;
};

} // namespace Zimra::Tech
