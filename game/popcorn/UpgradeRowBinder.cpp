/*
 * Ties the upgrade row's visibility to this component being enabled, and lets the start button
 * raise the game start event. Each call looks up the SDK afresh and does nothing if it or the
 * needed manager is missing.
 */
#include "game/popcorn/UpgradeRowBinder.h"

#include "zimra/sdk/EventManager.h"
#include "zimra/sdk/ZimraSDK.h"
#include "zimra/upgrades/UpgradeSystemManager.h"

using namespace Zimra::Tech;

namespace Popcorn {

namespace {
UpgradeSystemManager* Row() {
    ZimraSDK* sdk = ZimraSDK::RecordedInstance();
    return sdk ? sdk->GetManager<UpgradeSystemManager>() : nullptr;
}
} // namespace

void UpgradeRowBinder::OnEnable() {
    if (UpgradeSystemManager* row = Row()) row->Show();
}

void UpgradeRowBinder::OnDisable() {
    if (UpgradeSystemManager* row = Row()) row->Hide();
}

void UpgradeRowBinder::GameStarted() {
    ZimraSDK* sdk = ZimraSDK::RecordedInstance();
    if (auto* events = sdk ? sdk->GetManager<EventManager>() : nullptr) events->TriggerEvent(Bindings::Events::OnGameStart);
}

} // namespace Popcorn
