#include "ui/items/item_property_list_display.h"

#include <set>

#include "engine/assets/fields.h"
#include "gameplay/abilities/item_effects/item_effect_setting.h"
#include "gameplay/abilities/status_effects/status_effect_setting.h"
#include "gameplay/enemies/enemy_setting.h"
#include "gameplay/items/item_material_setting.h"
#include "gameplay/items/pickup_item_data.h"
#include "gameplay/items/pickup_item_setting.h"
#include "gameplay/run/game.h"
#include "gameplay/run/game_data.h"
#include "gameplay/settings/game_configuration.h"
#include "platforms/runtime.h"
#include "ui/items/item_property_display.h"
#include "utils/extension_methods.h"
#include "utils/loca_helper.h"

namespace UI {

using Gameplay::EItemProperty;
using Gameplay::EPickupItemType;
using Utils::ExtensionMethods;
using Utils::LocaHelper;

FIELDS(IconListDisplay) {
    FIELD(ItemListParent).Required();
    FIELD(ItemTemplate).Required();
}

void IconListDisplay::Clear() const {
    ExtensionMethods::DestroyAllChildren(*ItemListParent);
}

void IconListDisplay::AddIcon(const Engine::Sprite* sprite, std::string title, std::string description,
                              std::string counter) const {
    Engine::Instantiate(ItemTemplate, ItemListParent)
        ->Init(sprite, std::move(title), std::move(description), std::move(counter));
}

FIELDS(ItemPropertyListDisplay) {}

void ItemPropertyListDisplay::Init(const Gameplay::PickupItemData& item) const {
    const Gameplay::GameConfiguration& configuration = *Platforms::Runtime::Configuration;
    const Gameplay::PickupItemSetting& setting = *item.Setting;
    Clear();
    if (item.Material && setting.IsCollectableItem()) {
        AddIcon(item.Material->Image, item.Material->Name.ToString(), item.Material->Description.ToString());
    }
    if (setting.HasProperty(EItemProperty::Ethereal)) {
        AddProperty(configuration.EtherealSprite, "Ethereal");
    }
    if (setting.HasProperty(EItemProperty::Lucky)) {
        AddProperty(configuration.LuckySprite, "Lucky");
    }
    if (setting.Type == EPickupItemType::Perk && setting.IsStackable) {
        AddProperty(configuration.StackableSprite, "Stackable",
                    setting.HasStackLimit ? std::to_string(setting.StackLimit) : "∞");
    }
    if (item.HasBeenTransmuted()) {
        AddProperty(configuration.TransmutedSprite, "Transmuted");
    }
    if (const int cooldown = setting.GetCooldown(); cooldown >= 1) {
        AddProperty(configuration.CooldownSprite, "Cooldown", ExtensionMethods::ToCompactNumberString(cooldown));
    }
    if (setting.Type == EPickupItemType::Combat && item.CanBeUpgradedOrCrafted()) {
        AddProperty(configuration.UpgradeableSprite, "Upgradeable");
    }
    for (const auto& effect : item.ActiveEffects) {
        AddIcon(effect->Setting->Icon, effect->Setting->Name.ToString(), effect->Setting->Description.ToString(),
                std::to_string(effect->Count));
    }
}

int ItemPropertyListDisplay::Init(const Gameplay::EnemySetting& enemy) const {
    Clear();
    std::set<const Engine::Sprite*> shown;
    const auto addOnce = [&](const Engine::Sprite* sprite, const std::string& title, const std::string& description) {
        if (shown.insert(sprite).second) {
            AddIcon(sprite, title, description);
        }
    };
    for (const Gameplay::EnemyAttack& attack : enemy.Attacks) {
        for (const Gameplay::EnemyAbility& entry : attack.EnemyAbilities) {
            const Gameplay::Ability& ability = entry.Ability;
            if (const auto* item = ability.AddItem.Item; item && ability.AddItem.Enabled) {
                addOnce(item->Image, item->GetName(), item->GetDescription());
            }
            if (const auto* status = ability.ApplyStatusEffect.StatusEffect; status && ability.ApplyStatusEffect.Enabled) {
                addOnce(status->Icon, status->Name.ToString(), status->GetDescription());
            }
            if (const auto* effect = ability.ApplyEffect.Effect; effect && ability.ApplyEffect.Enabled) {
                addOnce(effect->Icon, effect->Name.ToString(), effect->Description.ToString());
            }
        }
    }
    return static_cast<int>(shown.size());
}

void ItemPropertyListDisplay::AddProperty(const Engine::Sprite* sprite, const std::string& name,
                                          const std::string& counter) const {
    const std::string key = "Game/ItemProperties/" + name;
    AddIcon(sprite, LocaHelper::GetTranslation(key + "/Name"),
            LocaHelper::GetTranslation(key + "/Description", {{"Number", counter}}), counter);
}

FIELDS(TagListDisplay) {}

void TagListDisplay::Init(const Gameplay::PickupItemData& item) const {
    Clear();
    if (!Gameplay::Game::Instance) {
        return;
    }
    for (const auto& perk : Gameplay::Game::Instance->Data->Perks) {
        const Gameplay::PickupItemSetting& card = *perk->Setting;
        if (card.Type == EPickupItemType::FortuneCard && item.Setting->HasAnyTag(card.FortuneCardTags)) {
            AddIcon(card.Image, perk->GetName(), perk->GetDescription());
        }
    }
}

}  // namespace UI
