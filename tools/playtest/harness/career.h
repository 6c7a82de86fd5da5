#pragma once

namespace Gameplay {
class FighterSetting;
}

namespace Playtest {

class Sandbox;

// What a player has behind them, written straight into the progress.

/// Null when the options leave the choice to the menu.
const Gameplay::FighterSetting* FighterAskedFor(const Sandbox& sandbox);

/// Starts the game, and opens the fighter and the debt level that the options ask for.
void LaunchWithUnlocks(Sandbox& sandbox);

/// Opens the fighter and records a won run with it, with all that this unlocks.
void RecordWin(const Gameplay::FighterSetting& fighter, int debt = 0);

}  // namespace Playtest
