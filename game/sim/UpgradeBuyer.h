#pragma once
// The simulator's player economy (popcorn-sim --buy-upgrades): spending the
// balance on the start-screen upgrades before a level and taking the level's
// coins after it, in the running session.
namespace Popcorn::Sim {

class SimSession;
struct LevelReport;

// Sets the balance first when startCoins >= 0, then buys the cheapest
// affordable upgrade of the row until none is.
void BuyUpgrades(int startCoins);
// Waits for the result screen, presses "No thanks" and commits the save, as
// a player leaving for the next level would.
void CollectCoins(SimSession& session);
// The balance and the row's levels, into the report.
void FillEconomy(LevelReport& report);

} // namespace Popcorn::Sim
