/*
 * Keeps a shared list of the layers that are shown and decides which one has the focus. A layer
 * adds itself and takes over when enabled; when disabled it leaves the list and, if it was
 * current, hands over to the newest one left. Both go through `SetCurrentLayer`, which clears the
 * selection and tells listeners and both layers.
 */
#include "ui/widgets/navigation_layer.h"

#include "engine/assets/fields.h"
#include "engine/input/input.h"
#include "engine/ui/event_system.h"
#include "platforms/runtime.h"
#include "platforms/settings/platform_settings.h"

namespace UI {

FIELDS(NavigationLayer) {
    FIELD(FirstSelected);
    FIELD(TakesKeyboard);
}

bool NavigationLayer::IsFocusInUse() {
    using Platforms::Runtime;
    if (Runtime::CurrentControlScheme != Platforms::EControlScheme::Mouse) {
        return true;
    }
    // A phone's back key arrives as a key too.
    const std::optional<Engine::Controller>& device = Engine::Input::LastActiveController();
    return CurrentLayer && CurrentLayer->TakesKeyboard && device && device->Type == Engine::EControllerType::Keyboard &&
           !Runtime::Settings->ActiveSettings.TouchInput;
}

bool NavigationLayer::IsCurrentLayer(const Engine::SceneObject& object) {
    return CurrentLayer && &CurrentLayer->Owner() == &object;
}

void NavigationLayer::SetCurrentLayer(NavigationLayer* layer) {
    if (layer == CurrentLayer.Get()) {
        return;
    }
    const Engine::Ref<NavigationLayer> previous = std::exchange(CurrentLayer, layer);
    // Must come before the new layer selects its own element, or it would wipe that selection.
    Engine::EventSystem::SetSelected(nullptr);
    OnCurrentLayerChanged.Raise();
    // Reads the static again instead of `layer`, so if a listener has just changed the layer, the
    // one now current is selected.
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
    // Erased before the hand-over, or `back()` could return this very layer. With A, B and C
    // shown, hiding C gives B the focus, while hiding B leaves it with C.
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
        // Return means "go on", whether or not the focus was showing yet.
        const Engine::SceneObject* focus = Engine::EventSystem::Selected();
        Engine::Selectable* control = focus ? focus->Get<Engine::Selectable>() : nullptr;
        if (control && TakesKeyboard && Engine::Input::KeyDown(Engine::EKey::Return)) {
            control->OnSubmit();
        }
    }
}

// The message goes out even if no element takes the focus. `Update` also comes through here to
// restore a lost selection, so a layer can hear it several times without a deselection in between.
void NavigationLayer::Select() const {
    if (FirstSelected && IsFocusInUse()) {
        FirstSelected->Select();
    }
    Owner().SendMessage(kSelectedMessage);
}

}  // namespace UI
