#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "engine/scene/scene_object.h"

namespace Engine {

enum class ELoadMode : std::uint8_t {
    Single,  ///< Unloads all other scenes first.
    Additive,
};

/// A scene on its way in.
struct SceneLoad {
    std::string Name;
    ELoadMode Mode = ELoadMode::Single;
    bool AllowActivation = true;  ///< While false, the scene is held back.
    bool IsDone = false;
};

/// The scenes listed in project.yaml. Loading and unloading happen at the end of the frame.
namespace Scenes {

/// Throws for a scene that the project does not have.
std::shared_ptr<SceneLoad> Load(std::string_view name, ELoadMode mode = ELoadMode::Single);
std::shared_ptr<SceneLoad> Load(int buildIndex, ELoadMode mode = ELoadMode::Single);
void Unload(std::string_view name);

/// New objects without a parent go into the active scene.
void SetActive(std::string_view name);
std::string ActiveName();
/// The top object of the active scene; an unnamed scene is made when none is loaded.
SceneObject& ActiveRoot();
/// The top object of a loaded scene, or null.
SceneObject* Find(std::string_view name);
std::string NameAt(int buildIndex);

/// Raised with the scene's name once its objects are created and enabled, before their `Start`.
Event<const std::string&>& OnSceneLoaded();

/// Whether the project's `PhoneScenes` stand in for the scenes of the same name.
void UsePhoneScenes(bool use);

// For the frame loop.
void CarryOutLoads();
void CancelLoads();

}  // namespace Scenes
}  // namespace Engine
