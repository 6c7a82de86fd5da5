/*
 * Gives an options row its border while selected and a title that follows the language. It listens
 * for language changes only while enabled.
 */
#include "ui/menus/options/option_row.h"

#include "engine/assets/fields.h"
#include "engine/ui/label.h"
#include "platforms/settings/platform_settings.h"
#include "utils/loca_helper.h"

namespace UI {

FIELDS(OptionRow) {
    FIELD(TitleLabel).Required();
    FIELD(SelectedBorder).Required();
}

void OptionRow::OnMove(Engine::EDirection direction) {
    // Left and right are swallowed, so that they do not carry the focus out of the row.
    if (direction == Engine::EDirection::Up || direction == Engine::EDirection::Down) {
        SelectableUIElement::OnMove(direction);
    }
}

void OptionRow::OnEnable() {
    SelectableUIElement::OnEnable();
    SelectedBorder->SetActive(Selected);
    Platforms::PlatformSettings::OnLanguageChange.Subscribe(this, &OptionRow::Translate);
}

void OptionRow::OnDisable() {
    SelectableUIElement::OnDisable();
    Platforms::PlatformSettings::OnLanguageChange.Unsubscribe(this);
}

void OptionRow::Update() {
    SelectableUIElement::Update();
    SelectedBorder->SetActive(Selected);
}

void OptionRow::SetTitle(std::string term) {
    _term = std::move(term);
    // The qualified call bypasses any override, so only the title is translated here.
    OptionRow::Translate();
}

void OptionRow::Translate() {
    TitleLabel->SetText(Utils::LocaHelper::GetTranslation(_term));
}

}  // namespace UI
