#pragma once
// The popcorn stand's bot and probe for the simulator and the level check.
// The bot steers the player with the on-screen joystick through the finger,
// as a player would, and taps the upgrade popup's buttons:
//   1. a zone for sale that the coins can pay off: stand in it until it unlocks;
//      else, on a tile-map world, the pay spot of a tile group likewise;
//   2. a wanted upgrade it can afford (and that costs at most half the next
//      zone): walk onto the upgrade spot, open the tab, tap BUY;
//   3. bills on a desk, or a customer waiting there without a cashier (and
//      no boxes carried that a shelf has room for): stand at the desk until
//      it is clear;
//   4. carrying boxes: stand at their shelf until the pile is empty;
//   5. else: stand at the popper whose shelf has the most room until the
//      pile is full.
// The probe's result is "win" once the world it started in is complete.
#include <memory>
#include <string>

#include "game/sim/ModeRun.h"

namespace Popcorn::Sim {

// What the probe read last (the simulator's row).
struct StandStats {
    int world = 0;
    int zonesUnlocked = 0;
    int zoneCount = 0;
    int served = 0;
    int coinsEarned = 0;
    int tilesUnlocked = 0;  // on a tile-map world; 0 of 0 elsewhere
    int tileCount = 0;
};

std::unique_ptr<ModeBot> MakeStandBot(const std::string& bot);
// measure: zones unlocked; coins: coins picked up at the desks. Fills stats
// (when given) every time result or measure is read.
ModeProbe StandProbe(std::shared_ptr<StandStats> stats = nullptr);

} // namespace Popcorn::Sim
