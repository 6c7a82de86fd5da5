#pragma once

#include <string>
#include <vector>

namespace Gameplay {
class GameConfiguration;
}

namespace ContentCheck {

/// Every mechanic that no content within a player's reach uses, and every such content that is out of reach.
std::vector<std::string> FindUnused(const Gameplay::GameConfiguration& configuration);

}  // namespace ContentCheck
