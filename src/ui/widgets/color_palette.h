#pragma once

#include "engine/assets/asset.h"
#include "engine/core/color.h"
#include "engine/core/ordered_map.h"
#include "engine/scene/component.h"

namespace UI {

enum class EColorType {
    PanelBackground = 0,
    PanelForeground = 1,
    ButtonBackgroundColor = 2,
    ButtonForegroundColor = 3,
    ButtonHoverColor = 4,
    ButtonDisabledColor = 5,
    ButtonBackgroundDisabledColor = 6,
    ButtonBackgroundToggledColor = 7,
};

class ColorPalette final : public Engine::Asset {
    REFLECT(ColorPalette, Engine::Asset);

    Engine::OrderedMap<EColorType, Engine::Color> Colors;

    /// The configuration's palette; null before there is a configuration.
    static const ColorPalette* Active();

    /// Magenta for a slot that it lacks.
    Engine::Color GetColor(EColorType type) const;
    /// Makes this the active palette.
    void SwitchPalette() const;
};

/// Gives the graphic on its object a colour of the palette.
class ApplyColor final : public Engine::Component {
    REFLECT(ApplyColor, Engine::Component);

    EColorType Color = EColorType::PanelBackground;
    float Alpha = 1.0f;

protected:
    void OnCreate() override;
};

/// Gives the plain button on its object the palette's colours for its states.
class ApplyButtonColor final : public Engine::Component {
    REFLECT(ApplyButtonColor, Engine::Component);

protected:
    void OnCreate() override;
};

}  // namespace UI
