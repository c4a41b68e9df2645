#pragma once
// The runner level's referee and camera rig: the run is won when the runner
// rides to the end of the level spline, lost when it falls below the track.
// A win pays coins and completes the level through the HCController (which
// stores the next level number); a loss completes it as failed.
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Transform;
namespace ui {
class Text;
}
} // namespace engine
namespace Zimra::Tech {
class RunnerPlayerController;
}

namespace Popcorn::Runner {

enum class RunResult { Playing, Won, Lost };

class RunnerRun : public engine::Component {
public:
    static constexpr float FALL_DEPTH = 6.0f;  // below the track's nearest point

    engine::Ref<Zimra::Tech::RunnerPlayerController> m_Player;
    engine::Ref<engine::Transform> m_CameraRig;
    engine::Ref<engine::GameObject> m_ResultPanel;
    engine::Ref<engine::ui::Text> m_ResultText;
    engine::Ref<engine::ui::Text> m_DistanceText;
    int m_Coins = 20;

    RunResult Result() const { return m_Result; }
    std::string_view ResultName() const;
    // Metres along the spline reached so far.
    double Distance() const { return m_Distance; }
    int CoinsPaid() const { return m_CoinsPaid; }

    void LateUpdate() override;

private:
    void End(bool won);

    RunResult m_Result = RunResult::Playing;
    double m_Distance = 0;
    int m_CoinsPaid = 0;
    int m_ShownDistance = -1;
};

} // namespace Popcorn::Runner
