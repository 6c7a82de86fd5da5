/*
 * Turns clicks into picking and unpicking, and shows the pick with one of two marker objects,
 * depending on the mode given to Init. The base class updates first, before the click and hover
 * are read.
 */
#include "ui/widgets/choice_button.h"

#include "engine/assets/fields.h"

namespace UI {
namespace {

constexpr float kRaisedScale = 1.05f;
constexpr float kRaiseTime = 0.1f;
constexpr float kLowerTime = 0.2f;

}  // namespace

FIELDS(ChoiceButton) {
    FIELD(MultiSelectObject);
    FIELD(SingleSelectObject);
}

void ChoiceButton::Init(bool multiSelect, std::function<bool(ChoiceButton&)> canSelect) {
    _multiSelect = multiSelect;
    _wasScaledUp = false;
    _canSelectFunction = std::move(canSelect);
}

void ChoiceButton::Update() {
    ExposedButton::Update();
    if (Clicked()) {
        // A picked button is unpicked without asking. Otherwise the function decides, and without
        // one the button stays unpicked. `IsPicked` is still false while the function runs, so a
        // count of picked buttons does not include this one.
        IsPicked = !IsPicked && _canSelectFunction && _canSelectFunction(*this);
    }
    if (MultiSelectObject) {
        MultiSelectObject->SetActive(IsPicked && _multiSelect);
    }
    if (SingleSelectObject) {
        SingleSelectObject->SetActive(IsPicked && !_multiSelect);
    }
    UpdateScale();
}

void ChoiceButton::UpdateScale() {
    const bool isRaised = IsHovered() || Selected;
    // Starts a scaling only when the state flips, not in every frame that it lasts.
    if (std::exchange(_wasScaledUp, isRaised) != isRaised) {
        _scaler.ScaleTo(Owner(), isRaised ? kRaisedScale : 1.0f, isRaised ? kRaiseTime : kLowerTime);
    }
}

}  // namespace UI
