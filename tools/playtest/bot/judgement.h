#pragma once

namespace Gameplay {
class Game;
class PickupItemData;
}  // namespace Gameplay

/// The rules of thumb of a player who knows the game a little. They read an item's card, never its abilities.
namespace Playtest {

/// The run that is being played; null in the menus.
Gameplay::Game* RunningGame();
/// From 0 to 1.
float HealthShare();

/// How glad the bot is to own an item or perk: about 1 for a common one, more for rare ones and ones that suit the
/// deck.
float WorthOwning(const Gameplay::PickupItemData& item);
/// How much it wants an item out of the machine right now: about 1 for a plain one, below 0 for junk.
float WorthGrabbing(const Gameplay::PickupItemData& item);

}  // namespace Playtest
