/*
 * Turns an unlocked asset into a translated message with a picture and passes it to the
 * notification screen. The asset's concrete type decides the text, its parameters and where the
 * picture comes from. Both public methods end in Show, the one place that knows about the screen.
 */
#include "platforms/persistency/unlock_notifications.h"

#include "gameplay/enemies/enemy_setting.h"
#include "gameplay/fighters/fighter_setting.h"
#include "gameplay/fighters/skin_setting.h"
#include "gameplay/items/pickup_item_setting.h"
#include "platforms/runtime.h"
#include "ui/popups/notification_screen.h"
#include "utils/loca_helper.h"

namespace Platforms {
namespace {

void Show(std::string_view term, const Utils::LocaHelper::Parameters& parameters, const Engine::Sprite* icon) {
    // The screen belongs to the current scene and may be absent. The message is then dropped, not
    // kept for the next scene.
    if (Runtime::Instance && Runtime::Instance->NotificationScreen) {
        Runtime::Instance->NotificationScreen->AddNotification(Utils::LocaHelper::GetTranslation(term, parameters),
                                                               icon);
    }
}

}  // namespace

void UnlockNotifications::ShowNotification(const Gameplay::PersistentAsset& asset) {
    if (const auto* fighter = dynamic_cast<const Gameplay::FighterSetting*>(&asset)) {
        // A fighter is pictured by its perk, drawn for the default skin. Without a perk the
        // message goes out with a null icon.
        Show("MainScene/Notifications/NewCharacterUnlocked", {{"CharacterName", fighter->Name.ToString()}},
             fighter->FighterPerk ? fighter->FighterPerk->GetImage(nullptr, fighter->DefaultSkin) : nullptr);
    } else if (const auto* item = dynamic_cast<const Gameplay::PickupItemSetting*>(&asset)) {
        Show("MainScene/Notifications/NewItemUnlocked", {{"ItemName", item->GetName()}}, item->GetImage());
    } else if (const auto* skin = dynamic_cast<const Gameplay::SkinSetting*>(&asset); skin && skin->SkinItem) {
        // The outfit's name and picture both come from SkinItem, so a skin without one matches no
        // branch and stays unannounced.
        Show("MainScene/Notifications/NewSkinUnlocked",
             {{"CharacterName", skin->Fighter->Name.ToString()}, {"OutfitName", skin->SkinItem->GetName()}},
             skin->SkinItem->GetImage());
    }
}

void UnlockNotifications::ShowShiny(const Gameplay::EnemySetting& enemy) {
    Show("MainScene/Notifications/NewShinyEnemy", {{"Name", enemy.Name.ToString()}}, enemy.ShinySkin.IdleSprite);
}

}  // namespace Platforms
