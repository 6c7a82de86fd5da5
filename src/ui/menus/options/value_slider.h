#pragma once

#include "ui/menus/options/option_row.h"

namespace Engine {
class Slider;
}  // namespace Engine

namespace UI {

/// A slider that the stick nudges while its row has the focus.
class ValueSlider final : public OptionRow {
    REFLECT(ValueSlider, OptionRow);

public:
    Engine::Ref<Engine::Slider> Slider;

    void Init(std::string titleTerm, float value);
    void SetValue(float value) const;
    float GetValue() const;

protected:
    void Update() override;

private:
    double _lastSliderTime = 0.0;
};

}  // namespace UI
