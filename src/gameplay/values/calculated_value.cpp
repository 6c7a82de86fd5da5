#include "gameplay/values/calculated_value.h"

#include "engine/assets/fields.h"

namespace Gameplay {

FIELDS(CalculatedValue) {}

FIELDS(Number) {
    FIELD(Value);
}

FIELDS(ItemBaseValue) {
    FIELD(ValueName).Required();
}

double Number::GetValue(const CombatantData* /*data*/, const std::vector<BaseValue>& /*baseValues*/) const {
    return Value;
}

double ItemBaseValue::GetValue(const CombatantData* /*data*/, const std::vector<BaseValue>& baseValues) const {
    const BaseValue* found = FindBaseValue(baseValues, ValueName);
    return found ? found->Value : 0.0;
}

std::shared_ptr<CalculatedValue> MakeNumber(float value) {
    return std::make_shared<Number>(value);
}

std::shared_ptr<CalculatedValue> MakeItemBaseValue(std::string valueName) {
    return std::make_shared<ItemBaseValue>(std::move(valueName));
}

}  // namespace Gameplay
