#pragma once

namespace Gameplay {
class Game;
}

namespace UI {

/// Records the run and goes to the title, from where it can be continued. On the map it is saved first; inside a
/// room, the save from its entrance stands. A run whose fighter has fallen, or that the player ended, has its save
/// deleted instead. A save that fails is logged, and does not keep the player from leaving.
void SaveAndReturnToTitle(Gameplay::Game& game);

}  // namespace UI
