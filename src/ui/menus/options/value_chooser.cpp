/*
 * Keeps a position in a list of values, shows the text of the selected one and hides arrows that
 * lead nowhere. Every change of position goes through SetSelectedIndex, so label and arrows stay
 * in step with it.
 */
#include "ui/menus/options/value_chooser.h"

#include "engine/assets/fields.h"
#include "engine/ui/label.h"
#include "ui/widgets/exposed_button.h"

namespace UI {

FIELDS(ValueChooser) {
    FIELD(LeftButton).Required();
    FIELD(RightButton).Required();
    FIELD(ValueLabel);
}

std::any ValueChooser::GetSelectedValue() const {
    return _selectedIndex >= 0 && _selectedIndex < Count() ? _values[_selectedIndex] : std::any();
}

void ValueChooser::SetSelectedIndex(int index) {
    _selectedIndex = index;
    if (const std::any value = GetSelectedValue(); value.has_value() && ValueLabel) {
        ValueLabel->SetText(_describe(value));
    }
    // With three values, a clamped row shows only the right arrow at index 0, both at 1 and only
    // the left at 2. A single value shows neither.
    LeftButton->Owner().SetActive(Count() > 1 && (!_clamped || index > 0));
    RightButton->Owner().SetActive(Count() > 1 && (!_clamped || index < Count() - 1));
}

void ValueChooser::RightButtonClicked() {
    SetSelectedIndex(_selectedIndex + 1 < Count() ? _selectedIndex + 1 : 0);
    _wasChanged = true;
}

void ValueChooser::LeftButtonClicked() {
    // Without a selection the index is -1: left then leads to the last value, and right to the
    // first.
    SetSelectedIndex(_selectedIndex > 0 ? _selectedIndex - 1 : Count() - 1);
    _wasChanged = true;
}

void ValueChooser::Update() {
    OptionRow::Update();
    if (RightButton->Clicked(true, Selected)) {
        RightButtonClicked();
    }
    if (LeftButton->Clicked(true, Selected)) {
        LeftButtonClicked();
    }
}

void ValueChooser::Translate() {
    OptionRow::Translate();
    SetSelectedIndex(_selectedIndex);
}

void ValueChooser::Restart(std::string titleTerm, bool clamped) {
    SetTitle(std::move(titleTerm));
    _clamped = clamped;
    _wasChanged = false;
    SetSelectedIndex(0);
}

}  // namespace UI
