#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/render/sprite.h"
#include "engine/tasks/task.h"
#include "gameplay/abilities/ability_trigger_type.h"
#include "gameplay/values/base_value.h"

namespace Gameplay {

struct AbilityTrigger;
class Combatant;
class PickupItemData;
class StatusEffectSetting;

/// A stack of a status effect on a combatant. It lasts one fight at most and is never saved.
class StatusEffectData : public std::enable_shared_from_this<StatusEffectData> {
public:
    const StatusEffectSetting* Setting = nullptr;
    double Amount = 0.0;
    double PreviousAmount = 0.0;  ///< For a lingering stack, the part that wears off at the next trigger.
    int TriggerCount = 0;
    Engine::Ref<Combatant> Source;
    bool UpdateDisplay = false;  ///< Asks the icon to flash once; the icon clears it.
    std::vector<BaseValue> BaseValues;
    std::shared_ptr<PickupItemData> Item;  ///< A stolen item, whose name and picture the stack takes.

    void Init(const StatusEffectSetting* setting, double amount, Engine::Ref<Combatant> source);

    std::string GetName() const;
    std::string GetDescription() const;
    const Engine::Sprite* GetIcon() const;
    Engine::Color GetIconColor() const;

    // These stop at 0, and leave it to the carrier to remove an empty stack
    void IncreaseAmount(double amount);
    void SetAmount(double amount);
    void ReduceAmount(double amount);

    /// Reacts to an event on the stack's carrier, and wears off as its setting says.
    Engine::Task Tick(Engine::Ref<Combatant> combatant, AbilityTriggerType trigger, Engine::Random& rnd,
                      Engine::Ref<Combatant> attacker = {});

private:
    Engine::Task WearOff(Engine::Ref<Combatant> combatant, const AbilityTrigger* entry, Engine::Random& rnd);
    Engine::Task Expire(Engine::Ref<Combatant> combatant, Engine::Random& rnd);
    /// Whether each application outlasts one trigger more than it usually would.
    bool Lingers() const;
};

}  // namespace Gameplay
