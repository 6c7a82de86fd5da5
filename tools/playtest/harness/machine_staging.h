#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/tasks/task.h"
#include "playtest/harness/sandbox.h"

namespace Gameplay {
class ClawMachine;
}

/// Short cuts to a claw machine in the middle of a fight.
namespace Playtest {

/// From the map: enters a fight that neither side can lose, with these claws, and waits until the first is ready.
Gameplay::ClawMachine& StartSparring(Sandbox& sandbox, const std::vector<std::string>& claws);
/// Pours a liquid, and waits until the items have found their depth.
void Flood(Sandbox& sandbox, std::string_view liquid, float level = 1.0f);
/// Drops temporary items in, by name, and waits until they lie still.
void PourIn(Sandbox& sandbox, const std::vector<std::string>& items);
/// Puts the player's claws aside for good, and has the first enemy grab.
Engine::TaskHandle StartEnemyGrab(std::string_view claw);

}  // namespace Playtest
