#pragma once
// The forward-stack level's referee: a run is lost the moment its chain is
// emptied ("GAME OVER") and won when the player reaches the finish with
// nodes left, which pays CoinsPerNode coins for every node of the chain and
// stores the next level number. It also keeps the HUD's chain counter and
// shows the result panel.
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "nlohmann/json.hpp"

namespace engine::ui {
class Text;
}
namespace Zimra::Tech {
class ForwardStackController;
}

namespace Popcorn::ForwardStack {

// The level the next build of the scene plays (RETRY, NEXT); 0: the one the
// command line asked for, else the saved one. An engine service.
struct LevelChoice {
    int level = 0;
};

enum class RunResult { Playing, Won, Lost };

class ForwardStackRun : public engine::Component {
public:
    struct Payload {
        int CurrentLevelNumber = 1;
        static constexpr std::string_view SAVE_TYPE_TAG = "ForwardStackRun.Payload";
        NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(Payload, CurrentLevelNumber)
    };
    static constexpr std::string_view DB_KEY = "FORWARD_STACK_LEVEL_PAYLOAD_KEY";

    engine::Ref<Zimra::Tech::ForwardStackController> m_Player;
    engine::Ref<engine::ui::Text> m_ChainText;
    engine::Ref<engine::GameObject> m_ResultPanel;
    engine::Ref<engine::ui::Text> m_ResultText;
    int m_LevelNumber = 1;
    int m_CoinsPerNode = 5;

    RunResult Result() const { return m_Result; }
    std::string_view ResultName() const;
    int ChainLength() const;
    int CoinsPaid() const { return m_CoinsPaid; }

    void Start() override;
    void OnDestroy() override;
    void Update() override;

private:
    void Win();
    void Lose();
    void ShowResult(std::string text);

    RunResult m_Result = RunResult::Playing;
    int m_CoinsPaid = 0;
    int m_ShownChain = -1;
    int m_EmptiedId = 0;
};

} // namespace Popcorn::ForwardStack
