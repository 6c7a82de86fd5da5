#pragma once

#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/ui/selectable.h"

namespace UI {

/// Sits on the root of a screen or popup. Of all that are shown, the newest has the keyboard and gamepad focus; the
/// components on its object hear of that through `OnMessage`.
class NavigationLayer final : public Engine::Component, public Engine::NavigationScope {
    REFLECT(NavigationLayer, Engine::Component);

    static constexpr std::string_view kSelectedMessage = "OnLayerSelected";
    static constexpr std::string_view kDeselectedMessage = "OnLayerDeselected";

    /// In the order they were shown.
    static inline std::vector<Engine::Ref<NavigationLayer>> Layers;
    static inline Engine::Ref<NavigationLayer> CurrentLayer;
    static inline Engine::Event<> OnCurrentLayerChanged;

    Engine::Ref<Engine::Selectable> FirstSelected;  ///< Takes the focus under gamepad control.
    bool TakesKeyboard = false;  ///< Keys count as a gamepad here. Not for screens that open while keys steer the claw.

    /// Whether the player is moving a focus rather than pointing.
    static bool IsFocusInUse();
    static bool IsCurrentLayer(const Engine::SceneObject& object);
    static void SetCurrentLayer(NavigationLayer* layer);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Update() override;
    void Select() const;
};

}  // namespace UI
