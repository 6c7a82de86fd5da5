/*
 * Looks up interface colours by slot in the palette that the configuration points to, and applies
 * them to graphics and buttons. The two applying components read the palette once, when they are
 * created, so a later SwitchPalette does not recolour what they have already set.
 */
#include "ui/widgets/color_palette.h"

#include "engine/assets/fields.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphic.h"
#include "gameplay/settings/game_configuration.h"
#include "platforms/runtime.h"

namespace UI {

using Platforms::Runtime;

FIELDS(ColorPalette) {
    FIELD(Colors);
}

const ColorPalette* ColorPalette::Active() {
    return Runtime::Configuration ? Runtime::Configuration->UIColors : nullptr;
}

Engine::Color ColorPalette::GetColor(EColorType type) const {
    constexpr Engine::Color kMagenta{1.0f, 0.0f, 1.0f, 1.0f};
    const Engine::Color* color = Colors.Find(type);
    return color ? *color : kMagenta;
}

void ColorPalette::SwitchPalette() const {
    // Needs a configuration to exist, unlike Active, which answers null without one.
    Runtime::Configuration->UIColors = this;
}

FIELDS(ApplyColor) {
    FIELD(Color);
    FIELD(Alpha);
}

void ApplyColor::OnCreate() {
    // Without a graphic or an active palette, the object keeps the colour it has.
    if (auto* graphic = Owner().Get<Engine::Graphic>(); graphic && ColorPalette::Active()) {
        graphic->Color = ColorPalette::Active()->GetColor(Color).WithAlpha(Alpha);
    }
}

FIELDS(ApplyButtonColor) {}

void ApplyButtonColor::OnCreate() {
    const ColorPalette* palette = ColorPalette::Active();
    auto* button = Owner().Get<Engine::Button>();
    if (!button || !palette) {
        return;
    }
    // Starts from the button's own colours, or the defaults if it has none, so that whatever is
    // not assigned below is kept.
    Engine::StateColors colors = button->Colors.value_or(Engine::StateColors());
    colors.Normal = palette->GetColor(EColorType::ButtonForegroundColor);
    // Focus and press look the same as hovering, since all three states take the hover colour.
    colors.Highlighted = colors.Pressed = colors.Selected = palette->GetColor(EColorType::ButtonHoverColor);
    colors.Disabled = palette->GetColor(EColorType::ButtonDisabledColor);
    button->Colors = colors;
}

}  // namespace UI
