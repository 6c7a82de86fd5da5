/*
 * Computes the arithmetic nodes of content's expression trees. Each GetValue hands the same
 * combatant and base values down to its child nodes and works from what they return, so a tree is
 * evaluated afresh, depth first, on every call. The field blocks set which parts content may write
 * and which it must.
 */
#include "gameplay/values/arithmetic_values.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/fields.h"
#include "utils/extension_methods.h"

namespace Gameplay {

FIELDS(BinaryOperation) {
    FIELD(Value1).Required();
    FIELD(Value2).Required();
}

FIELDS(Add) {
    fields.Positional();
}

FIELDS(Subtract) {
    fields.Positional();
}

FIELDS(Multiply) {
    fields.Positional();
}

FIELDS(Divide) {
    fields.Positional();
}

FIELDS(Floor) {
    fields.Positional();
    FIELD(Value).Required();
}

FIELDS(Clamp) {
    FIELD(Value).Required();
    FIELD(HasMaximum);
    FIELD(Max);
    FIELD(HasMinimum);
    FIELD(Min);
}

// Naming a bound is what switches it on. With `Max` alone, HasMaximum becomes true and HasMinimum
// false, so the default 0 in `Min` does not act as a lower bound.
bool Clamp::LoadShorthand(const Engine::ContentNode& node, Engine::Loader& /*loader*/) {
    HasMaximum = node.Find("Max") != nullptr;
    HasMinimum = node.Find("Min") != nullptr;
    return false;
}

FIELDS(IfElse) {
    fields.Positional();
    FIELD(Value).Required();
    FIELD(ComparisonType).Required();
    FIELD(CompareValue);
    FIELD(TrueValue);
    FIELD(FalseValue);
}

FIELDS(RandomNumber) {
    fields.Positional();
    FIELD(Min);
    FIELD(Max).Required();
}

double BinaryOperation::GetValue(const CombatantData* data, const std::vector<BaseValue>& baseValues) const {
    // Held in a local so that Value1 is evaluated before Value2. As two arguments of one call
    // their order would be unspecified, and with it the order of any random draws inside them.
    const double first = Value1->GetValue(data, baseValues);
    return Combine(first, Value2->GetValue(data, baseValues));
}

double Floor::GetValue(const CombatantData* data, const std::vector<BaseValue>& baseValues) const {
    // Rounds toward negative infinity, not toward zero: 2.5 gives 2, but -2.5 gives -3.
    return std::floor(Value->GetValue(data, baseValues));
}

double Clamp::GetValue(const CombatantData* data, const std::vector<BaseValue>& baseValues) const {
    double value = Value->GetValue(data, baseValues);
    if (HasMaximum) {
        value = std::min(value, Max->GetValue(data, baseValues));
    }
    // Must follow the maximum for the minimum to win: a value of 5 with Max 3 and Min 4 becomes 3,
    // then 4.
    return HasMinimum ? std::max(value, Min->GetValue(data, baseValues)) : value;
}

double IfElse::GetValue(const CombatantData* data, const std::vector<BaseValue>& baseValues) const {
    const double value = Value->GetValue(data, baseValues);
    const bool holds =
        Utils::ExtensionMethods::Compare(value, CompareValue->GetValue(data, baseValues), ComparisonType);
    // The branch is picked before the call, so a RandomNumber in the other branch draws nothing.
    return (holds ? TrueValue : FalseValue)->GetValue(data, baseValues);
}

double RandomNumber::GetValue(const CombatantData* data, const std::vector<BaseValue>& baseValues) const {
    const double minimum = Min->GetValue(data, baseValues);
    return Utils::ExtensionMethods::GetRandomNumber(minimum, Max->GetValue(data, baseValues));
}

}  // namespace Gameplay
