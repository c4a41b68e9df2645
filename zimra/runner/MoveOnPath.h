#pragma once
// MoveOnPath: moves a target (its own object unless set) through fixed
// points in its parent's space, on straight segments, over `duration`
// seconds, once or looping (2000 times, each from the start). While a
// finger is down anywhere on the screen, UI included, the path runs at a
// fifth of its speed.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Input.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace engine {
class GameObject;
}

namespace Zimra::Tech {

class MoveOnPath : public engine::Component {
public:
    static constexpr float TOUCH_TIME_SCALE = 0.2f;
    static constexpr int LOOPS = 2000;

    std::vector<engine::Vector3> wayPoints;
    engine::Ref<engine::GameObject> target;
    float duration = 2.0f;
    engine::Ease ease = engine::Ease::Linear;
    bool loop = false;
    engine::Tween tween;

    void Pause() { tween.Pause(); }
    // Where the target is `elapsed` seconds into the path (loops wrap);
    // for planners that look ahead.
    engine::Vector3 LocalPositionAt(float elapsed) const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    engine::Vector3 m_Start{0};
    int m_DownId = 0, m_UpId = 0;
};

} // namespace Zimra::Tech
