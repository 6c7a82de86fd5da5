#pragma once

#include <functional>

#include "engine/core/event.h"

namespace Engine {

/// Runs one frame that lasts `realSeconds`. The window's loop passes the measured time; tests and tools pass any.
/// `draw` is called once everything is in its place, before objects are destroyed and scenes loaded.
void RunFrame(double realSeconds, const std::function<void()>& draw = {});

/// Destroys every object and puts the engine back as it was at start-up. Content stays loaded.
void ResetEngine();

/// Raised by `ResetEngine` once all objects are gone, for whatever keeps state in static storage.
Event<>& OnEngineReset();

}  // namespace Engine
