/*
 * Connects a level scene's objects to the persistent SDK managers and turns the level's outcome
 * into texts and coins. The event listeners fetch the EventManager when enabled and keep the
 * pointer, so that they unsubscribe from the same one. Work that needs a manager is skipped when
 * no SDK is recorded. The result screen parts compute from the Tray counts whenever they are
 * enabled, while the ad overlay polls the simulated ad service every frame.
 */
#include "game/popcorn/SceneWiring.h"

#include <algorithm>

#include "game/popcorn/CornMaster.h"

#include "engine/platform/SimulatedAdMediation.h"
#include "game/popcorn/MultiplierMeter.h"
#include "zimra/sdk/SdkPlatform.h"
#include "game/popcorn/Tray.h"
#include "zimra/sdk/Bindings.h"
#include "zimra/sdk/CurrencyManager.h"
#include "zimra/sdk/PaletteManager.h"
#include "zimra/sdk/UIManager.h"
#include "zimra/sdk/ZimraSDK.h"
#include "zimra/ui/CurrencyPanelUI.h"

using namespace engine;
using namespace Zimra::Tech;

namespace Popcorn {

namespace {
EventManager* Events() {
    ZimraSDK* sdk = ZimraSDK::RecordedInstance();
    return sdk ? sdk->GetManager<EventManager>() : nullptr;
}
} // namespace

void ConveyorMount::OnEnable() {
    m_Events = Events();
    if (m_Events) m_Events->StartListening(Bindings::Events::OnLoaded, this, &ConveyorMount::OnLoaded);
}

void ConveyorMount::OnDisable() {
    if (m_Events) m_Events->StopListening(Bindings::Events::OnLoaded, this, &ConveyorMount::OnLoaded);
}

void ConveyorMount::OnLoaded(const EventData&) {
    if (GameObject* level = GameObject::Find("Level")) level->GetTransform()->SetParent(GetTransform(), true);
}

void HudBinder::Awake() {
    ZimraSDK* sdk = ZimraSDK::RecordedInstance();
    if (!sdk) return;
    if (auto* ui = sdk->GetManager<UIManager>()) {
        // The parent is assigned first, so that loading the configurations and Init already see
        // this scene's canvas.
        ui->m_CanvasParent = m_CanvasParent;
        ui->LoadConfigurations();
        ui->Init();
    }
    // The panel is held as a plain Component, so the cast decides: a component of another type, or
    // none, leaves the manager's current coin panel in place.
    if (auto* currency = sdk->GetManager<CurrencyManager>())
        if (auto* panel = dynamic_cast<CurrencyPanelUI*>(m_CurrencyPanel.Get())) currency->m_CoinsUI = panel;
}

void LevelPalette::OnEnable() {
    m_Events = Events();
    if (m_Events) m_Events->StartListening(Bindings::Events::OnLevelLoaded, this, &LevelPalette::OnLevelLoaded);
}

void LevelPalette::OnDisable() {
    if (m_Events) m_Events->StopListening(Bindings::Events::OnLevelLoaded, this, &LevelPalette::OnLevelLoaded);
}

void LevelPalette::OnLevelLoaded(const EventData&) {
    ZimraSDK* sdk = ZimraSDK::RecordedInstance();
    PaletteManager* palettes = sdk ? sdk->GetManager<PaletteManager>() : nullptr;
    IGameController* controller = sdk ? sdk->Controller() : nullptr;
    if (palettes && controller) palettes->ApplyPaletteBasedOnWorldNumber(PaletteManager::PaletteWorld::SET_1, controller->CurrentLevelNumber());
}

std::string FailReport::Describe() {
    CornMaster* master = CornMaster::Instance();
    Tray* failed = master ? master->lastTray.Get() : nullptr;
    // The text is also empty when the last tray reached its minimum; exactly minCorn is enough, as
    // in Tray::GoodToGo.
    if (!failed || failed->cornCount >= failed->minCorn) return {};
    // Trays in the order the ladle meets them: along the conveyor.
    std::vector<Tray*> trays = FindObjectsOfType<Tray>(true);
    std::sort(trays.begin(), trays.end(),
              [](Tray* a, Tray* b) { return a->GetTransform()->Position().z < b->GetTransform()->Position().z; });
    const auto at = std::find(trays.begin(), trays.end(), failed);
    std::string which = "The tray";
    // The number appears only if there are several trays and the failed one is among those found.
    // Index 1 of three sorted by z reads "Tray 2 of 3".
    if (trays.size() > 1 && at != trays.end())
        which = "Tray " + std::to_string(at - trays.begin() + 1) + " of " + std::to_string(trays.size());
    return which + " got " + std::to_string(failed->cornCount) + " of " + std::to_string(failed->minCorn) +
           " popped kernels";
}

int CollectLevelCoins() {
    MultiplierMeter* meter = FindObjectOfType<MultiplierMeter>();
    // HasPaid keeps the level from being paid twice: after a payout this returns 0 and leaves the
    // meter alone.
    if (!meter || meter->HasPaid()) return 0;
    meter->NoThanks();
    Log::Info("Collected " + std::to_string(meter->coinsEarnedInLevel) + " coins, as \"No thanks\" would");
    return meter->coinsEarnedInLevel;
}

void FailReport::OnEnable() {
    if (m_Text) m_Text->SetText(Describe());
}

void LevelCoins::OnEnable() {
    if (!m_Meter) return;
    int delivered = 0;
    for (Tray* tray : FindObjectsOfType<Tray>(true)) delivered += tray->cornCount;
    // Assigns instead of adding, so a bonus on these coins has to come after this. The division
    // drops the remainder: 700 kernels give 100 coins, while 69 give 9, which is raised to 10.
    m_Meter->coinsEarnedInLevel = BaseCoins(delivered);
}

} // namespace Popcorn

namespace Popcorn {

namespace {
engine::SimulatedAdMediation* SimulatedAds() {
    // Services() is asked only once the platform is installed. With another ad backend the cast
    // gives null, so the overlay stays hidden and its button does nothing.
    if (!Zimra::Tech::SdkPlatform::IsInstalled()) return nullptr;
    return dynamic_cast<engine::SimulatedAdMediation*>(&Zimra::Tech::SdkPlatform::Services().Ads());
}
} // namespace

void SimulatedAdOverlay::Start() {
    if (m_Close)
        m_Close->OnClick().Add([] {
            // The service is looked up at each click, so the handler holds no pointer that could
            // go stale.
            if (auto* ads = SimulatedAds()) ads->Close();
        });
}

void SimulatedAdOverlay::Update() {
    engine::SimulatedAdMediation* ads = SimulatedAds();
    bool showing = ads && ads->IsShowing();
    if (m_Panel && m_Panel->ActiveSelf() != showing) m_Panel->SetActive(showing);
    // Rounding up keeps the label from reading 0 while time is left: 2.1 seconds show as 3 s, 0.2
    // as 1 s.
    if (showing && m_Label)
        m_Label->SetText("AD (simulated)\n" + ads->ShowingPlacement() + "\n" +
                         std::to_string(int(std::ceil(ads->TimeLeft()))) + " s");
}

} // namespace Popcorn
