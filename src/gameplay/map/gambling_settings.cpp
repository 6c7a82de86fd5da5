/*
 * Registers the fields that content can set for slot machine symbols and lucky wheel slices; a
 * symbol requires its picture, a slice its item.
 */
#include "gameplay/map/gambling_settings.h"

#include "engine/assets/fields.h"
#include "gameplay/fighters/fighter_setting.h"

namespace Gameplay {

FIELDS(SlotMachineSymbolSetting) {
    FIELD(Reward);
    FIELD(Item);
    FIELD(Character);
    FIELD(UnlockAchievement);
    FIELD(Symbol).Required();
    FIELD(Probability);
}

FIELDS(LuckyWheelSliceSetting) {
    FIELD(Reward);
    FIELD(Item).Required();
    FIELD(Symbol);
}

}  // namespace Gameplay
