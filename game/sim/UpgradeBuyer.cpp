/*
 * Plays the shop side of a run: sets the coins and buys upgrades, collects a level's coins
 * afterwards, and copies the balance and upgrade levels into the report. Each function looks up
 * its managers anew through the SDK and skips the steps whose manager is absent.
 */
#include "game/sim/UpgradeBuyer.h"

#include "game/sim/LevelRun.h"
#include "game/sim/SimSession.h"
#include "zimra/sdk/CurrencyManager.h"
#include "zimra/sdk/DBManager.h"
#include "zimra/sdk/ZimraSDK.h"
#include "zimra/upgrades/UpgradeSystemManager.h"

namespace Popcorn::Sim {

namespace {

Zimra::Tech::UpgradeSystemManager* Row() {
    Zimra::Tech::ZimraSDK* sdk = Zimra::Tech::ZimraSDK::RecordedInstance();
    return sdk ? sdk->GetManager<Zimra::Tech::UpgradeSystemManager>() : nullptr;
}

} // namespace

void BuyUpgrades(int startCoins) {
    Zimra::Tech::ZimraSDK* sdk = Zimra::Tech::ZimraSDK::RecordedInstance();
    auto* currency = sdk ? sdk->GetManager<Zimra::Tech::CurrencyManager>() : nullptr;
    // A negative startCoins keeps the current balance.
    if (currency && startCoins >= 0) currency->SetCurrencyCount(Zimra::Tech::Bindings::Currency::Coin, startCoins);
    Zimra::Tech::UpgradeSystemManager* row = Row();
    if (!row) return;
    for (;;) {
        // Costs are read again after each purchase. With 30, 10 and 20 affordable, index 1 is
        // bought first; on a tie the lower index wins. The loop ends when CanBuy refuses every
        // upgrade.
        int cheapest = -1;
        for (int i = 0; i < row->UpgradeCount(); ++i)
            if (row->CanBuy(i) && (cheapest < 0 || row->GetUpgradeCostOf(i) < row->GetUpgradeCostOf(cheapest))) cheapest = i;
        if (cheapest < 0) return;
        row->OnUpgradeButtonClick(cheapest);
    }
}

void CollectCoins(SimSession& session) {
    // Waits up to 600 frames for the button, running one idle frame after each failed click.
    for (int frame = 0; frame < 600 && !session.Click("NoThanksButton"); ++frame) session.Frame(false);
    Zimra::Tech::ZimraSDK* sdk = Zimra::Tech::ZimraSDK::RecordedInstance();
    // Committed after the click's own frames, and also when the button never came.
    if (auto* db = sdk ? sdk->GetManager<Zimra::Tech::DBManager>() : nullptr) db->CommitDB();
}

void FillEconomy(LevelReport& report) {
    Zimra::Tech::ZimraSDK* sdk = Zimra::Tech::ZimraSDK::RecordedInstance();
    if (auto* currency = sdk ? sdk->GetManager<Zimra::Tech::CurrencyManager>() : nullptr)
        report.coins = currency->GetCurrencyCount(Zimra::Tech::Bindings::Currency::Coin);
    if (Zimra::Tech::UpgradeSystemManager* row = Row())
        for (int i = 0; i < row->UpgradeCount(); ++i)
            report.upgrades.emplace_back(row->UpgradeAt(i).upgradeName, row->GetUpgradeLvlOf(i));
}

} // namespace Popcorn::Sim
