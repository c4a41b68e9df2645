#pragma once
// Loads the active scene again by its build index (a full reload: the level
// controller then builds the level for the saved number). Nothing is
// committed to the save file here; the payload store commits on focus loss
// and on ScreenManager switches.
namespace Zimra::Tech {

void ReloadActiveScene();

} // namespace Zimra::Tech
