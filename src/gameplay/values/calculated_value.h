#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/reflect.h"
#include "gameplay/values/base_value.h"

namespace Gameplay {

class CombatantData;

/// A node of the expression trees from which content takes its amounts.
/// In content a bare number is a `Number` and a bare name an `ItemBaseValue`; other nodes carry their tag.
class CalculatedValue : public Engine::Record {
    REFLECT(CalculatedValue, Engine::Record);

public:
    /// `data` is the combatant that the amount is for, `baseValues` those of whatever owns the tree.
    virtual double GetValue(const CombatantData* data, const std::vector<BaseValue>& baseValues) const = 0;

    static std::shared_ptr<CalculatedValue> FromShorthand(const Engine::ContentNode& node, Engine::Loader& loader);
};

/// A constant.
class Number final : public CalculatedValue {
    REFLECT(Number, CalculatedValue);

public:
    float Value = 0.0f;

    Number() = default;
    explicit Number(float value) : Value(value) {}

    double GetValue(const CombatantData* data, const std::vector<BaseValue>& baseValues) const override;
};

/// The owner's base value of that name, or 0.
class ItemBaseValue final : public CalculatedValue {
    REFLECT(ItemBaseValue, CalculatedValue);

public:
    std::string ValueName;

    ItemBaseValue() = default;
    explicit ItemBaseValue(std::string valueName) : ValueName(std::move(valueName)) {}

    double GetValue(const CombatantData* data, const std::vector<BaseValue>& baseValues) const override;
};

/// Defaults for fields: a constant, and the owner's base value of a name (0 while it has none).
std::shared_ptr<CalculatedValue> MakeNumber(float value = 0.0f);
std::shared_ptr<CalculatedValue> MakeItemBaseValue(std::string valueName = {});

}  // namespace Gameplay
