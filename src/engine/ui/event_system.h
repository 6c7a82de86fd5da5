#pragma once

#include <vector>

#include "engine/scene/scene_object.h"

/// Turns input into the events of the interface, and keeps the selection that keys and gamepads act on.
namespace Engine::EventSystem {

SceneObject* Selected();
/// Null clears it. A selection made by the pointer does not show, and so cannot be submitted.
void SetSelected(SceneObject* object, bool byPointer = false);

/// The objects of all graphics under the screen point, topmost first.
std::vector<SceneObject*> GraphicsAt(Vec2 screen);
/// What a click there would hit: the topmost graphic, or else a collider that has a `PointerHandler` on or above it.
SceneObject* TopHit(Vec2 screen);
/// Whether a click on the middle of the object's rectangle would reach it.
bool IsReachable(const SceneObject& object);
bool IsPointerOverInterface();

/// While it is not, the mouse neither hovers nor clicks. Fingers always do.
void SetMouseAllowed(bool allowed);

// For the frame loop.
void Dispatch();
void Reset();

}  // namespace Engine::EventSystem
