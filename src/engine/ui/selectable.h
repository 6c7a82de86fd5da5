#pragma once

#include <optional>
#include <vector>

#include "engine/core/color.h"
#include "engine/scene/component.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/pointer_handler.h"

namespace Engine {

class Graphic;
class RectTransform;
class Selectable;
class Sprite;

enum class EDirection { Left, Right, Up, Down };

enum class ENavigation {
    None,       ///< Neither reached by navigation nor selected by a click.
    Automatic,  ///< To the nearest control that way, within the same `NavigationScope`.
    Explicit,
};

/// Where the selection goes from a control.
struct Navigation {
    REFLECT_STRUCT(Navigation);

    ENavigation Mode = ENavigation::Automatic;
    Ref<Selectable> Up;
    Ref<Selectable> Down;
    Ref<Selectable> Left;
    Ref<Selectable> Right;
};

/// A second base for a component whose object automatic navigation neither enters nor leaves, such as a popup.
class NavigationScope {
public:
    virtual ~NavigationScope() = default;
};

/// Pictures that stand in for a control's own; any may be left out.
struct StateSprites {
    REFLECT_STRUCT(StateSprites);

    const Sprite* Highlighted = nullptr;  ///< Hovered or selected.
    const Sprite* Pressed = nullptr;
    const Sprite* Disabled = nullptr;
};

struct StateColors {
    REFLECT_STRUCT(StateColors);

    Color Normal;
    Color Highlighted;
    Color Pressed;
    Color Selected;
    Color Disabled;
    float Multiplier = 1.0f;
    float FadeDuration = 0.1f;
};

/// A control that can be hovered, pressed and selected, and shows which.
class Selectable : public Component, public PointerHandler {
    REFLECT(Selectable, Component);

    bool Interactable = true;
    Engine::Navigation Navigation;
    Ref<Graphic> TargetGraphic;  ///< Takes `Sprites` and `Colors`.
    StateSprites Sprites;
    std::optional<StateColors> Colors;
    Ref<RectTransform> Face;  ///< Sinks by `PressDepth` pixels while the control is pressed.
    float PressDepth = 0.0f;

    /// `Interactable`, and not locked by a group.
    bool IsInteractable() const { return Interactable && _groups.IsInteractable(Owner()); }
    void Select();
    bool HasSelection() const;
    /// Null when the selection would stay.
    Selectable* Neighbour(EDirection direction) const;

    /// Every enabled control, oldest first.
    static const std::vector<Selectable*>& AllEnabled();

    virtual void OnSelect(bool byPointer);
    virtual void OnDeselect();
    virtual void OnMove(EDirection direction);
    virtual void OnSubmit() {}

    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override { _groups.Forget(); }
    void LateUpdate() override;

    virtual bool LooksPressed() const;

private:
    enum class EState { Normal, Highlighted, Pressed, Selected, Disabled };

    EState CurrentState() const;
    void ShowSprite(EState state) const;
    void ShowColor(EState state, bool fade) const;
    void Sink(bool sunk);
    Selectable* NearestTowards(EDirection direction) const;

    GroupChain _groups;
    std::optional<EState> _shownState;
    bool _isPointerInside = false;
    bool _isPointerDown = false;
    bool _showsSelection = false;
    bool _isSunk = false;
};

}  // namespace Engine
