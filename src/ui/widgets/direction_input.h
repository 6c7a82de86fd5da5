#pragma once

#include <optional>

#include "engine/ui/selectable.h"

namespace UI {

/// The direction whose button went down in this frame; of several, the first of right, left, down and up.
/// `primaryOnly` listens to the primary direction actions in place of the general ones.
std::optional<Engine::EDirection> PressedDirection(bool primaryOnly = false);

}  // namespace UI
