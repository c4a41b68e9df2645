/*
 * Fills a level segment with template instances parented to its own transform. Build picks one of
 * two styles: entries spread along the segment's spline, or entries at fixed local offsets. Both
 * look keys up in the caller's config and set only local position and rotation.
 */
#include "zimra/levels/HCLevelObject.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Prefabs.h"

namespace Zimra::Tech {

void HCLevelObject::Build(const Zimra::Tech::GameConfig& gameConfig) {
    // The segment's own config decides the style and nothing else. Prefab keys are still resolved
    // in the config handed in, so they must exist there.
    const Zimra::Tech::GameConfig& style = m_GameConfig ? *m_GameConfig : gameConfig;
    if (style.NeedSplinesInLevelGeneration) BuildOnSpline(gameConfig);
    else BuildDefault(gameConfig);
}

void HCLevelObject::BuildOnSpline(const Zimra::Tech::GameConfig& gameConfig) {
    // A segment with no path entries needs no spline, so this test comes before the missing-spline
    // error.
    if (m_OnPathObjects.empty()) return;
    SplineComponent* spline = Spline();
    if (!spline) throw std::runtime_error("Level segment \"" + GetGameObject()->GetPath() + "\" has no spline");
    engine::Transform* self = GetTransform();
    // Cancels the segment's world rotation: with the segment yawed 90 degrees, a sample yawed 120
    // becomes 30 locally.
    const engine::Quaternion toLocal = glm::inverse(self->Rotation());
    for (const OnPathObjects& entry : m_OnPathObjects) {
        engine::SplineSample sample = spline->EvaluateWorld(entry.PositionOnSpline);
        engine::GameObject* go = engine::Prefabs::Instantiate(gameConfig.GetPrefabFor(entry.ObjectKey), self);
        // The sample is taken in world space and brought into the segment's
        // frame, so it does not matter which object below the segment carries the spline.
        go->GetTransform()->SetLocalPositionAndRotation(self->InverseTransformPoint(sample.position) + entry.PositionOffset,
                                                        toLocal * sample.rotation * entry.RotationOffset);
    }
}

void HCLevelObject::BuildDefault(const Zimra::Tech::GameConfig& gameConfig) {
    engine::Transform* self = GetTransform();
    for (const ObjectConfiguration& entry : m_ObjectsToInstantiate) {
        engine::GameObject* go = engine::Prefabs::Instantiate(gameConfig.GetPrefabFor(entry.ObjectKey), self);
        go->GetTransform()->SetLocalPositionAndRotation(entry.PositionOffset, entry.RotationOffset);
    }
}

} // namespace Zimra::Tech
