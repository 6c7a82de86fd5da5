#pragma once

#include <memory>

#include "gameplay/values/calculated_value.h"
#include "utils/comparison_type.h"

namespace Gameplay {

/// A node that combines two values. Written in content as a pair: `!Multiply [Damage, 2]`.
class BinaryOperation : public CalculatedValue {
    REFLECT(BinaryOperation, CalculatedValue);

public:
    std::shared_ptr<CalculatedValue> Value1;
    std::shared_ptr<CalculatedValue> Value2;

    double GetValue(const CombatantData* data, const std::vector<BaseValue>& baseValues) const final;

private:
    virtual double Combine(double first, double second) const = 0;
};

class Add final : public BinaryOperation {
    REFLECT(Add, BinaryOperation);

private:
    double Combine(double first, double second) const override { return first + second; }
};

class Subtract final : public BinaryOperation {
    REFLECT(Subtract, BinaryOperation);

private:
    double Combine(double first, double second) const override { return first - second; }
};

class Multiply final : public BinaryOperation {
    REFLECT(Multiply, BinaryOperation);

private:
    double Combine(double first, double second) const override { return first * second; }
};

/// Unguarded: a zero divisor gives infinity or not-a-number.
class Divide final : public BinaryOperation {
    REFLECT(Divide, BinaryOperation);

private:
    double Combine(double first, double second) const override { return first / second; }
};

/// Rounds down.
class Floor final : public CalculatedValue {
    REFLECT(Floor, CalculatedValue);

public:
    std::shared_ptr<CalculatedValue> Value;

    double GetValue(const CombatantData* data, const std::vector<BaseValue>& baseValues) const override;
};

/// The minimum wins when the bounds cross.
class Clamp final : public CalculatedValue {
    REFLECT(Clamp, CalculatedValue);

public:
    std::shared_ptr<CalculatedValue> Value;
    bool HasMaximum = false;
    std::shared_ptr<CalculatedValue> Max = MakeNumber();
    bool HasMinimum = false;
    std::shared_ptr<CalculatedValue> Min = MakeNumber();

    double GetValue(const CombatantData* data, const std::vector<BaseValue>& baseValues) const override;

    bool LoadShorthand(const Engine::ContentNode& node, Engine::Loader& loader);
};

/// Evaluates only the branch that the comparison of `Value` with `CompareValue` chooses.
class IfElse final : public CalculatedValue {
    REFLECT(IfElse, CalculatedValue);

public:
    std::shared_ptr<CalculatedValue> Value;
    Utils::EComparisonType ComparisonType = Utils::EComparisonType::LessThan;
    std::shared_ptr<CalculatedValue> CompareValue = MakeNumber();
    std::shared_ptr<CalculatedValue> TrueValue = MakeNumber();
    std::shared_ptr<CalculatedValue> FalseValue = MakeNumber();

    double GetValue(const CombatantData* data, const std::vector<BaseValue>& baseValues) const override;
};

/// A decimal from `Min` up to `Max`, drawn anew at every evaluation.
class RandomNumber final : public CalculatedValue {
    REFLECT(RandomNumber, CalculatedValue);

public:
    std::shared_ptr<CalculatedValue> Min = MakeNumber();
    std::shared_ptr<CalculatedValue> Max;

    double GetValue(const CombatantData* data, const std::vector<BaseValue>& baseValues) const override;
};

}  // namespace Gameplay
