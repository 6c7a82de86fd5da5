/*
 * Supplies the leaves of the expression trees, constants and named base values, and the shorthand
 * by which content writes them without a tag. Parent nodes reach a leaf through the same GetValue
 * as any other node.
 */
#include "gameplay/values/calculated_value.h"

#include "engine/assets/fields.h"

namespace Gameplay {

FIELDS(CalculatedValue) {}

FIELDS(Number) {
    fields.Positional();
    FIELD(Value);
}

FIELDS(ItemBaseValue) {
    fields.Positional();
    FIELD(ValueName).Required();
}

// The number test comes first, so `6` becomes a constant and not a lookup of a base value named
// "6". Anything that is neither a number nor a scalar gives null.
std::shared_ptr<CalculatedValue> CalculatedValue::FromShorthand(const Engine::ContentNode& node,
                                                                Engine::Loader& loader) {
    if (node.IsNumber()) {
        // Narrowed to float, the type that Number stores, so 0.1 comes back from GetValue as
        // roughly 0.100000001.
        return MakeNumber(static_cast<float>(loader.ReadNumber(node)));
    }
    return node.IsScalar() ? MakeItemBaseValue(node.Text()) : nullptr;
}

double Number::GetValue(const CombatantData* /*data*/, const std::vector<BaseValue>& /*baseValues*/) const {
    return Value;
}

double ItemBaseValue::GetValue(const CombatantData* /*data*/, const std::vector<BaseValue>& baseValues) const {
    const BaseValue* found = FindBaseValue(baseValues, ValueName);
    // A missing name reads the same as a value that is really 0.
    return found ? found->Value : 0.0;
}

std::shared_ptr<CalculatedValue> MakeNumber(float value) {
    return std::make_shared<Number>(value);
}

std::shared_ptr<CalculatedValue> MakeItemBaseValue(std::string valueName) {
    return std::make_shared<ItemBaseValue>(std::move(valueName));
}

}  // namespace Gameplay
