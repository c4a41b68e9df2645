// Upgrade assets: an upgrade's progression, the start-screen row's list and
// the keyed upgrade data of the idle-arcade panels (upgrades/*.json).
#include "FuzzTarget.h"
#include "zimra/upgrades/Upgrade.h"
#include "zimra/upgrades/UpgradeData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz::ReadAsset<Zimra::Tech::Upgrade>(data, size, "upgrades/more_kernels.json");
    Fuzz::ReadAsset<Zimra::Tech::UpgradeList>(data, size, "upgrades/start_row.json");
    Fuzz::ReadAsset<Zimra::Tech::UpgradeData>(data, size, "upgrades/idle_arcade_upgrades.json");
    return 0;
}
