/*
 * Joins a slider to an options row and moves it in small steps while the row is selected and the
 * stick is pushed sideways. The slider itself holds the value; the row adds only the time of the
 * last step.
 */
#include "ui/menus/options/value_slider.h"

#include "engine/assets/fields.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/ui/controls/slider.h"
#include "gameplay/values/arithmetic_values.h"
#include "platforms/input/input_action_ids.h"

namespace UI {
namespace {

constexpr double kSecondsBetweenSteps = 0.05;
constexpr float kFullStep = 0.01f;
constexpr float kLeastPush = 0.1f;
/// A stick held further up or down than this is on its way to another row.
constexpr float kLargestStray = 0.2f;

}  // namespace

FIELDS(ValueSlider) {
    FIELD(Slider).Required();
}

void ValueSlider::Init(std::string titleTerm, float value) {
    SetTitle(std::move(titleTerm));
    SetValue(value);
}

void ValueSlider::SetValue(float value) const {
    Slider->SetValue(value);
}

float ValueSlider::GetValue() const {
    return Slider->Value();
}

void ValueSlider::Update() {
    OptionRow::Update();
    const float push = Engine::Input::Axis(Platforms::InputActionIds::UIHorizontal);
    const float stray = Engine::Input::Axis(Platforms::InputActionIds::UIVertical);
    const double now = Engine::Time::RealNow();
    if (Selected && now - _lastSliderTime > kSecondsBetweenSteps && std::abs(push) > kLeastPush &&
        std::abs(stray) < kLargestStray) {
        // A full push moves 0.01 and half a push 0.005. With more than 0.05 seconds between steps,
        // going from 0 to 1 takes at least five seconds.
        SetValue(GetValue() + Engine::Clamp(push, -1.0f, 1.0f) * kFullStep);
        _lastSliderTime = now;
    }
}

}  // namespace UI
