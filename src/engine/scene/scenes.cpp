#include "engine/scene/scenes.h"

#include <fmt/format.h>

#include "engine/assets/content_library.h"
#include "engine/core/log.h"
#include "engine/scene/world.h"

namespace Engine::Scenes {
namespace {

std::vector<std::shared_ptr<SceneLoad>> pendingLoads;
Ref<SceneObject> activeRoot;
bool usesPhoneScenes = false;

const SceneObject* FindOriginal(const std::string& name) {
    const ProjectSettings& project = Content().Project();
    const std::string shared = project.Scenes.GetOr(name);
    return Content().FindTemplate(usesPhoneScenes ? project.PhoneScenes.GetOr(name, shared) : shared);
}

void UnloadAll() {
    World& world = World::Get();
    const SceneObject* survivors = &world.Survivors();
    for (SceneObject* scene : std::vector(world.Root().Children())) {
        if (scene != survivors) {
            Destroy(scene);
        }
    }
    world.DestroyMarked();
}

void CarryOut(SceneLoad& load) {
    if (load.Mode == ELoadMode::Single) {
        UnloadAll();
    }
    // Built under an inactive object, so that it is the active scene by the time its components are created.
    SceneObject& staging = SceneObject::Create("Staging", &WorldRoot());
    staging.SetActive(false);
    const Ref<SceneObject> root = Instantiate(FindOriginal(load.Name), &staging);
    if (load.Mode == ELoadMode::Single || !activeRoot) {
        activeRoot = root;
    }
    root->SetParent(&WorldRoot(), false);
    Destroy(staging);
    World::Get().DestroyMarked();
    load.IsDone = true;
    Log::Info("Loaded {}", load.Name);
    Log::Guarded([&load] { OnSceneLoaded().Raise(load.Name); });
}

}  // namespace

std::shared_ptr<SceneLoad> Load(std::string_view name, ELoadMode mode) {
    if (!FindOriginal(std::string(name))) {
        throw std::invalid_argument(fmt::format("There is no scene '{}'", name));
    }
    return pendingLoads.emplace_back(std::make_shared<SceneLoad>(SceneLoad{std::string(name), mode}));
}

std::shared_ptr<SceneLoad> Load(int buildIndex, ELoadMode mode) {
    return Load(NameAt(buildIndex), mode);
}

void Unload(std::string_view name) {
    Destroy(Find(name));
}

void SetActive(std::string_view name) {
    if (SceneObject* root = Find(name)) {
        activeRoot = root;
    }
}

std::string ActiveName() {
    return activeRoot ? activeRoot->Name : std::string();
}

SceneObject& ActiveRoot() {
    if (!activeRoot) {
        activeRoot = &SceneObject::Create("", &WorldRoot());
    }
    return *activeRoot;
}

SceneObject* Find(std::string_view name) {
    return WorldRoot().Find(name);
}

std::string NameAt(int buildIndex) {
    const ProjectSettings::SceneList& scenes = Content().Project().Scenes;
    return buildIndex >= 0 && buildIndex < std::ssize(scenes) ? (scenes.begin() + buildIndex)->first : std::string();
}

Event<const std::string&>& OnSceneLoaded() {
    static Event<const std::string&> event;
    return event;
}

void UsePhoneScenes(bool use) {
    usesPhoneScenes = use;
}

void CarryOutLoads() {
    for (const std::shared_ptr<SceneLoad>& load : std::exchange(pendingLoads, {})) {
        if (load->AllowActivation) {
            CarryOut(*load);
        } else {
            pendingLoads.push_back(load);
        }
    }
}

void CancelLoads() {
    pendingLoads.clear();
}

}  // namespace Engine::Scenes
