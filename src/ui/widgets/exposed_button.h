#pragma once

#include <vector>

#include "platforms/input/input_action_ids.h"
#include "ui/widgets/selectable_ui_element.h"

namespace Engine {
class Image;
}

namespace Platforms {
class SoundEffectSetting;
}

namespace UI {

class NavigationLayer;

/// The game's button. It calls nobody: its screen polls it every frame. Hiding it drops whatever was not polled.
class ExposedButton : public SelectableUIElement {
    REFLECT(ExposedButton, SelectableUIElement);

    static constexpr float ButtonHoldTime = 0.75f;

    std::vector<Engine::Ref<Engine::SceneObject>> ShowOnHover;
    std::vector<Engine::Ref<Engine::Graphic>> ColorOnHover;
    bool ChangeBackgroundColor = false;
    Engine::Ref<Engine::Image> BackgroundImage;
    bool CustomColors = false;  ///< The six colours below serve in place of the palette.
    Engine::Color BackgroundColor;
    Engine::Color BackgroundColorToggled;
    Engine::Color BackgroundColorDisabled;
    Engine::Color ForegroundColor;
    Engine::Color ForegroundColorHover;
    Engine::Color ForegroundColorDisabled;
    bool HasCustomSoundEffect = false;
    const Platforms::SoundEffectSetting* ClickSound = nullptr;
    bool CanBeToggled = false;
    std::vector<Engine::Ref<ExposedButton>> ToggleGroup;

    Platforms::InputActionIds InputAction = Platforms::InputActionIds::None;
    bool OnlyTriggerActionIfLayerActive = false;
    Engine::Ref<NavigationLayer> Layer;  ///< None is the nearest one above the button.
    bool TriggerOnButtonDown = false;    ///< Otherwise the action fires on release.
    bool TriggerOnHold = false;
    bool AlwaysShowGlyph = false;
    bool OnlyShowIfObjectSelected = false;
    Engine::Ref<SelectableUIElement> ObjectToCheck;
    Engine::Ref<Engine::Image> ControllerGlyphImage;
    Engine::Ref<Engine::Image> HoldTimerFillImage;

    /// A click or a submit waits for its poll; the input action counts for one frame. With `useEvent` the poll uses it
    /// up and plays the click sound.
    bool Clicked(bool useEvent = true, bool checkAction = true);
    /// The pointer holds it down, or its action fires in this frame.
    bool Pressed() const { return _pressed || _actionTriggered; }
    void Toggle(bool toggle, bool updateGroup);

    bool IsToggled() const { return _isToggled; }
    bool IsHovered() const { return _isHovered; }
    bool ActionTriggered() const { return _actionTriggered; }

    void OnSubmit() override;
    void OnPointerEnter(const Engine::PointerEvent& event) override;
    void OnPointerExit(const Engine::PointerEvent& event) override;
    void OnPointerDown(const Engine::PointerEvent& event) override;
    void OnPointerUp(const Engine::PointerEvent& event) override;
    void OnPointerClick(const Engine::PointerEvent& event) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    Engine::EUpdateOrder UpdateOrder() const override { return Engine::EUpdateOrder::Buttons; }
    bool LooksPressed() const override;

private:
    void ClearInput();
    void UpdateVisuals();
    Engine::Color CurrentBackgroundColor() const;
    Engine::Color CurrentForegroundColor() const;
    void UpdateGlyph() const;
    bool ListensToAction() const;
    bool CheckAction();
    bool CheckHold();

    bool _actionTriggered = false;
    bool _ignoreFirstAction = false;
    bool _isHovered = false;
    bool _clicked = false;
    bool _isToggled = false;
    bool _pressed = false;
    bool _submit = false;
    float _holdTimer = 0.0f;
};

}  // namespace UI
