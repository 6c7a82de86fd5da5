#include "ui/widgets/navigation_layer.h"

#include "engine/assets/fields.h"
#include "engine/input/input.h"
#include "engine/ui/event_system.h"
#include "platforms/runtime.h"

namespace UI {

FIELDS(NavigationLayer) {
    FIELD(FirstSelected);
}

bool NavigationLayer::IsCurrentLayer(const Engine::SceneObject& object) {
    return CurrentLayer && &CurrentLayer->Owner() == &object;
}

void NavigationLayer::SetCurrentLayer(NavigationLayer* layer) {
    if (layer == CurrentLayer.Get()) {
        return;
    }
    const Engine::Ref<NavigationLayer> previous = std::exchange(CurrentLayer, layer);
    Engine::EventSystem::SetSelected(nullptr);
    OnCurrentLayerChanged.Raise();
    if (CurrentLayer) {
        CurrentLayer->Select();
    }
    if (previous) {
        previous->Owner().SendMessage(kDeselectedMessage);
    }
}

void NavigationLayer::OnEnable() {
    Layers.emplace_back(this);
    SetCurrentLayer(this);
}

void NavigationLayer::OnDisable() {
    std::erase(Layers, Engine::Ref(this));
    if (CurrentLayer.Get() == this) {
        SetCurrentLayer(Layers.empty() ? nullptr : Layers.back().Get());
    }
}

void NavigationLayer::Update() {
    // A selection that has been hidden is as good as none: nothing could move it.
    const Engine::SceneObject* selected = Engine::EventSystem::Selected();
    if (CurrentLayer.Get() == this && !(selected && selected->IsActiveInHierarchy()) &&
        Engine::Input::AnyActionHeld() && !Engine::Input::KeyHeld(Engine::EKey::Escape)) {
        Select();
    }
}

void NavigationLayer::Select() const {
    if (FirstSelected && Platforms::Runtime::CurrentControlScheme == Platforms::EControlScheme::Gamepad) {
        FirstSelected->Select();
    }
    Owner().SendMessage(kSelectedMessage);
}

}  // namespace UI
