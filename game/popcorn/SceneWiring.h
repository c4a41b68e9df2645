#pragma once
// Small components that connect the level scene's parts where the framework
// leaves the wiring to the scene:
//  - ConveyorMount: puts each freshly built "Level" under the conveyor root,
//    so the stations ride the conveyor;
//  - HudBinder: points the persistent UI and currency managers at this
//    scene's HUD (each level scene brings a fresh one);
//  - LevelPalette: applies the palette of the level being played;
//  - LevelCoins: sets the meter's base coins from the level's result (a coin
//    for every 7 popped kernels delivered to trays, at least 10) when the
//    success screen shows;
//  - FailReport: the fail screen's line naming the tray that failed and how
//    many popped kernels it got of how many it needs.
#include <string>

#include "engine/core/Core.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "zimra/sdk/EventManager.h"

namespace Popcorn {

class MultiplierMeter;

class ConveyorMount : public engine::Component {
public:
    void OnEnable() override;
    void OnDisable() override;
    void OnLoaded(const Zimra::Tech::EventData& data);

private:
    Zimra::Tech::EventManager* m_Events = nullptr;
};

class HudBinder : public engine::Component {
public:
    static constexpr int ExecutionOrder = -100;  // before the HUD's widgets wake
    engine::Ref<engine::Transform> m_CanvasParent;
    engine::Ref<engine::Component> m_CurrencyPanel;  // a CurrencyPanelUI
    void Awake() override;
};

class LevelPalette : public engine::Component {
public:
    void OnEnable() override;
    void OnDisable() override;
    void OnLevelLoaded(const Zimra::Tech::EventData& data);

private:
    Zimra::Tech::EventManager* m_Events = nullptr;
};

// What a player who declines the video gets: the result screen's meter pays
// the level's base coins as "No thanks" does (for runs without a player, such
// as the headless one). Logs and returns the coins paid (0 when none were).
int CollectLevelCoins();

class FailReport : public engine::Component {
public:
    engine::Ref<engine::ui::Text> m_Text;
    void OnEnable() override;
    // "Tray 2 of 3 got 87 of 100 popped kernels", empty when no tray failed.
    static std::string Describe();
};

class LevelCoins : public engine::Component {
public:
    engine::Ref<MultiplierMeter> m_Meter;
    void OnEnable() override;
    // With each kernel counted once, a level of 720 kernels pays about the
    // 85 to 150 coins the upgrade prices are set for.
    static constexpr int KERNELS_PER_COIN = 7;
    static int BaseCoins(int poppedDelivered) { return std::max(10, poppedDelivered / KERNELS_PER_COIN); }
};

} // namespace Popcorn

namespace Popcorn {

// Shows the simulated ad network's placeholder ad over everything while one
// plays (the "simulated" ad backend), with a close button.
class SimulatedAdOverlay : public engine::Component {
public:
    engine::Ref<engine::GameObject> m_Panel;
    engine::Ref<engine::ui::Text> m_Label;
    engine::Ref<engine::ui::Button> m_Close;
    void Start() override;
    void Update() override;
};

} // namespace Popcorn
