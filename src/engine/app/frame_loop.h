#pragma once

#include "engine/core/event.h"

namespace Engine {

/// Runs one frame that lasts `realSeconds`. The window's loop passes the measured time; tests and tools pass any.
void RunFrame(double realSeconds);

/// Destroys every object and puts the engine back as it was at start-up. Content stays loaded.
void ResetEngine();

/// Raised by `ResetEngine` once all objects are gone, for whatever keeps state in static storage.
Event<>& OnEngineReset();

}  // namespace Engine
