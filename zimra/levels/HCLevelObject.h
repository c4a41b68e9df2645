#pragma once
// HCLevelObject: a hyper-casual level segment. Build creates its objects
// under it, looked up by key in the GameConfig handed in:
//  - spline style (its own GameConfig asks for splines): each m_OnPathObjects
//    entry at a fraction of the segment's spline, plus its offsets (the
//    rotation offset applies in the sample's frame);
//  - default style: each m_ObjectsToInstantiate entry at its offsets.
// A segment without a GameConfig of its own follows the one handed in.
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "zimra/levels/ILevelObject.h"
#include "zimra/levels/SplineComponent.h"

namespace Zimra::Tech {

class HCLevelObject : public ILevelObject {
public:
    struct ObjectConfiguration {
        std::string ObjectKey;
        engine::Vector3 PositionOffset{0, 0, 0};
        engine::Quaternion RotationOffset{1, 0, 0, 0};
    };
    struct OnPathObjects {
        std::string ObjectKey;
        double PositionOnSpline = 0.0;  // fraction 0..1 of the whole spline
        engine::Vector3 PositionOffset{0, 0, 0};
        engine::Quaternion RotationOffset{1, 0, 0, 0};
    };

    std::vector<ObjectConfiguration> m_ObjectsToInstantiate;
    engine::Ref<SplineComponent> m_Spline;
    std::vector<OnPathObjects> m_OnPathObjects;

    SplineComponent* Spline() const { return m_Spline.Get(); }

    void Build(const Zimra::Tech::GameConfig& gameConfig) override;

private:
    void BuildOnSpline(const Zimra::Tech::GameConfig& gameConfig);
    void BuildDefault(const Zimra::Tech::GameConfig& gameConfig);
};

} // namespace Zimra::Tech
