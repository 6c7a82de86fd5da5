#pragma once

#include "engine/core/math.h"

namespace Engine {

/// The whole life of a game in a window: loads the content, plays from the first scene in real time until the player
/// quits, and returns the exit code of the process. Whatever keeps the game from starting is told in plain words.
int RunInWindow(Vec2Int windowSize);

}  // namespace Engine
