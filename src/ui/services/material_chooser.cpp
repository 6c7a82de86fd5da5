/*
 * Shows one material of a list at a time and lets two buttons walk through the rest. Init, the
 * buttons and a change of language all end in SetSelectedIndex, which stores the index, redraws
 * image and label and, if asked, tells the listeners. The list holds plain pointers, so the
 * settings must outlive their use here.
 */
#include "ui/services/material_chooser.h"

#include <algorithm>

#include "engine/assets/fields.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "gameplay/items/item_material_setting.h"
#include "platforms/settings/platform_settings.h"
#include "ui/widgets/exposed_button.h"
#include "utils/wrap_index.h"

namespace UI {

FIELDS(MaterialChooser) {
    FIELD(MaterialImage).Required();
    FIELD(MaterialLabel).Required();
    FIELD(LeftButton).Required();
    FIELD(RightButton).Required();
}

void MaterialChooser::Init(std::vector<const Gameplay::ItemMaterialSetting*> materials,
                           const Gameplay::ItemMaterialSetting* selectedMaterial) {
    _materialSettings = std::move(materials);
    const auto found = std::ranges::find(_materialSettings, selectedMaterial);
    // A material that is not in the list falls back to index 0. In an empty list even 0 is out of
    // range, which SetSelectedIndex has to cope with.
    SetSelectedIndex(found == _materialSettings.end() ? 0 : static_cast<int>(found - _materialSettings.begin()), false);
    LeftButton->Owner().SetActive(_materialSettings.size() > 1);
    RightButton->Owner().SetActive(_materialSettings.size() > 1);
}

void MaterialChooser::SetSelectedIndex(int index, bool triggerEvent) {
    _selectedIndex = index;
    const Gameplay::ItemMaterialSetting* material = GetSelectedMaterial();
    // With an empty list the index is stored, but image and label keep what they had and no event
    // goes out.
    if (!material) {
        return;
    }
    MaterialImage->SetSprite(material->Image);
    MaterialLabel->SetText(material->Name.ToString());
    if (triggerEvent) {
        OnMaterialChanged.Raise(material);
    }
}

const Gameplay::ItemMaterialSetting* MaterialChooser::GetSelectedMaterial() const {
    const bool isInList = _selectedIndex >= 0 && _selectedIndex < std::ssize(_materialSettings);
    return isInList ? _materialSettings[_selectedIndex] : nullptr;
}

void MaterialChooser::OnEnable() {
    SelectableUIElement::OnEnable();
    // The label holds finished text, so it has to be set again in the new language. This also
    // raises OnMaterialChanged, so listeners must bear being told of the same material twice.
    Platforms::PlatformSettings::OnLanguageChange.Subscribe(this, [this] { SetSelectedIndex(_selectedIndex, true); });
}

void MaterialChooser::OnDisable() {
    SelectableUIElement::OnDisable();
    Platforms::PlatformSettings::OnLanguageChange.Unsubscribe(this);
}

void MaterialChooser::Update() {
    SelectableUIElement::Update();
    if (LeftButton->Clicked()) {
        Step(-1);
    }
    if (RightButton->Clicked()) {
        Step(1);
    }
}

void MaterialChooser::Step(int step) {
    // With three materials, a step left from index 0 asks for -1 and is wrapped round to 2.
    SetSelectedIndex(Utils::WrapIndex(_selectedIndex + step, _materialSettings.size()), true);
}

}  // namespace UI
