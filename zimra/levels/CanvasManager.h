#pragma once
// CanvasManager: shows one of the four full-screen canvases at a time, with
// a one-way game-over latch. The first request for a success or failure
// canvas sets the latch; from then on SwitchCanvas, SwitchCanvasAfter and the
// start button are ignored until the scene is reloaded (a new CanvasManager).
// A delayed switch asked for before the latch was set still shows its canvas
// when its wait ends.
#include <map>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "zimra/levels/CanvasEntity.h"
#include "zimra/levels/CanvasType.h"
#include "zimra/sdk/SingletonMB.h"

namespace Zimra::Tech {

class CanvasManager : public SingletonMB<CanvasManager> {
public:
    std::vector<engine::Ref<CanvasEntity>> m_CanvasEntities;

    void Awake() override;
    void Start() override;

    void SwitchCanvas(CanvasType type, const std::string& customMessage, int coinCount);
    // Waits `time` seconds of game time, then shows `type`.
    void SwitchCanvasAfter(CanvasType type, float time, const std::string& customMessage, int coinCount);
    void _CheckAndUpdateGameOver(CanvasType expectedType);
    // Shows `type` unless it is already current; std::out_of_range when no canvas has that type.
    void _SwitchCanvas(CanvasType type, const std::string& customMessage, int coinCount);

    // Button handlers bound by the designer.
    void _Handle_Button_Next();
    void _Handle_Button_Start();
    void TestCanvasChange(CanvasType type) { _SwitchCanvas(type, "", 0); }

    bool IsGameOver() const { return m_IsGameOver; }
    CanvasEntity* CurrentCanvasEntity() const { return m_CurrentCanvasEntity.Get(); }

private:
    engine::Routine SwitchAfter(CanvasType type, float time, std::string customMessage, int coinCount);

    engine::Ref<CanvasEntity> m_CurrentCanvasEntity;
    std::map<CanvasType, engine::Ref<CanvasEntity>> m_CanvasTypeToEntityDict;
    bool m_IsGameOver = false;
};

} // namespace Zimra::Tech
