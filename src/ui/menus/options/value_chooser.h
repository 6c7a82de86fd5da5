#pragma once

#include <any>
#include <functional>
#include <optional>
#include <vector>

#include "ui/menus/options/option_row.h"
#include "utils/extension_methods.h"

namespace UI {

class ExposedButton;

/// Steps through a list of values with two arrows. A value is an enumeration, a number or has a `ToString`.
class ValueChooser final : public OptionRow {
    REFLECT(ValueChooser, OptionRow);

public:
    Engine::Ref<ExposedButton> LeftButton;
    Engine::Ref<ExposedButton> RightButton;
    Engine::Ref<Engine::Label> ValueLabel;

    /// Selects the first value. A `clamped` row hides an arrow at each end in place of wrapping round.
    template <class T>
    void Init(std::string titleTerm, const std::vector<T>& values, bool clamped) {
        _values.assign(values.begin(), values.end());
        _describe = [](const std::any& value) { return TextOf(std::any_cast<const T&>(value)); };
        Restart(std::move(titleTerm), clamped);
    }

    /// A value that it does not offer leaves it without a selection.
    template <class T>
    void SetSelectedValue(const T& value) {
        const auto found = std::ranges::find_if(_values, [&value](const std::any& offered) {
            return offered.type() == typeid(T) && std::any_cast<const T&>(offered) == value;
        });
        SetSelectedIndex(found == _values.end() ? -1 : static_cast<int>(found - _values.begin()));
    }

    /// Empty without a selection.
    std::any GetSelectedValue() const;

    template <class T>
    std::optional<T> GetSelectedValue() const {
        const std::any value = GetSelectedValue();
        return value.has_value() ? std::optional(std::any_cast<T>(value)) : std::nullopt;
    }

    void SetSelectedIndex(int index);
    void RightButtonClicked();
    void LeftButtonClicked();
    /// By an arrow, since `Init` or `ResetChanged`.
    bool WasChanged() const { return _wasChanged; }
    void ResetChanged() { _wasChanged = false; }

protected:
    void Update() override;
    void Translate() override;

private:
    template <class T>
    static std::string TextOf(const T& value) {
        if constexpr (std::is_enum_v<T> || std::is_same_v<T, bool>) {
            return Utils::ExtensionMethods::ToLocalizedString(value);
        } else if constexpr (std::is_integral_v<T>) {
            return std::to_string(value);
        } else {
            return value.ToString();
        }
    }

    void Restart(std::string titleTerm, bool clamped);
    int Count() const { return static_cast<int>(_values.size()); }

    std::vector<std::any> _values;
    std::function<std::string(const std::any&)> _describe;
    int _selectedIndex = 0;
    bool _wasChanged = false;
    bool _clamped = false;
};

}  // namespace UI
