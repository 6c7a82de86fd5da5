#pragma once

#include <string_view>

namespace Engine {

class Object;
class SceneObject;

/// Resolves a reference written in a scene or template, as seen from `scope`:
/// "." is `scope`, ".." its parent, "^" the nearest ancestor that `pick` accepts; a name is the nearest object of that
/// name that `pick` accepts, looked for below `scope`, then below its parent, and so on; "A/B" is a B below an A.
Object* FindNearest(SceneObject& scope, std::string_view path, Object* (*pick)(SceneObject&));

}  // namespace Engine
