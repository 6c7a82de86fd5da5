/*
 * Lists the config's references by member name for the asset system, and includes the headers of
 * the setting types, which the config's own header only declares.
 */
#include "platforms/achievements/achievements_config.h"

#include "engine/assets/fields.h"
#include "gameplay/fighters/fighter_setting.h"
#include "gameplay/fighters/skin_setting.h"
#include "gameplay/items/pickup_item_setting.h"

namespace Platforms {

FIELDS(AchievementsConfig) {
    FIELD(Captive);
    FIELD(Gambler);
    FIELD(Seer);
    FIELD(Keeper);
    FIELD(Pearl);
    FIELD(KeeperDuelSkin);
    FIELD(Transmuter);
    FIELD(Tinker);
}

}  // namespace Platforms
