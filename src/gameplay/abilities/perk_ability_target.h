#pragma once

namespace Gameplay {

/// The kind of combatant on which an event must be raised for a reaction to run.
enum class EPerkAbilityTarget { Fighter = 0, Pet = 1, Enemies = 2 };

}  // namespace Gameplay
