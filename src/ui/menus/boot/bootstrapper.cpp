/*
 * Loads the next scene while a spinner turns, then activates it and unloads the boot scene.
 * OnEnable subscribes before it starts the load, so the arrival cannot slip by unnoticed.
 */
#include "ui/menus/boot/bootstrapper.h"

#include "engine/assets/fields.h"
#include "engine/scene/scenes.h"
#include "engine/ui/image.h"

namespace UI {
namespace {

constexpr int kBootScene = 0;
constexpr int kNextScene = 1;

}  // namespace

FIELDS(Bootstrapper) {
    FIELD(_spinningVisual).Required();
    FIELD(_spinSpeed);
}

void Bootstrapper::OnEnable() {
    Engine::Scenes::OnSceneLoaded().Subscribe(this, &Bootstrapper::HandOver);
    Engine::Scenes::Load(kNextScene);
}

void Bootstrapper::OnDisable() {
    Engine::Scenes::OnSceneLoaded().Unsubscribe(this);
}

void Bootstrapper::Update() {
    _spinner.Step(*_spinningVisual, _spinSpeed);
}

void Bootstrapper::HandOver(const std::string& scene) {
    const std::string bootScene = Engine::Scenes::NameAt(kBootScene);
    // The boot scene's own arrival is announced too.
    if (scene != bootScene) {
        // Unsubscribing first keeps later scene loads from triggering a second hand-over.
        Engine::Scenes::OnSceneLoaded().Unsubscribe(this);
        Engine::Scenes::SetActive(scene);
        Engine::Scenes::Unload(bootScene);
    }
}

}  // namespace UI
