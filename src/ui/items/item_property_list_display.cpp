/*
 * Fills rows of explained icons from an item, an enemy or the perks of the current game. Every
 * public Init clears the row first and then adds one copy of the template per entry, so a row can
 * be filled again for another subject. Each entry travels as a LinkInformation, whose icon, title
 * and description end up in the new icon.
 */
#include "ui/items/item_property_list_display.h"

#include <set>

#include "engine/assets/fields.h"
#include "gameplay/abilities/item_effects/item_effect_setting.h"
#include "gameplay/items/pickup_item_data.h"
#include "gameplay/items/pickup_item_setting.h"
#include "gameplay/run/game.h"
#include "gameplay/run/game_data.h"
#include "gameplay/settings/game_configuration.h"
#include "platforms/runtime.h"
#include "ui/items/inflictions.h"
#include "ui/items/item_property_display.h"
#include "utils/extension_methods.h"

namespace UI {

using Gameplay::EItemProperty;
using Gameplay::EPickupItemType;
using Gameplay::TextLinks;
using Utils::ExtensionMethods;

FIELDS(IconListDisplay) {
    FIELD(ItemListParent).Required();
    FIELD(ItemTemplate).Required();
}

void IconListDisplay::Clear() const {
    ExtensionMethods::DestroyAllChildren(*ItemListParent);
}

void IconListDisplay::AddIcon(const Gameplay::LinkInformation& term, std::string counter) const {
    Engine::Instantiate(ItemTemplate, ItemListParent)
        ->Init(term.Icon, term.Title, term.Description, std::move(counter));
}

FIELDS(ItemPropertyListDisplay) {}

void ItemPropertyListDisplay::Init(const Gameplay::PickupItemData& item) const {
    const Gameplay::GameConfiguration& configuration = *Platforms::Runtime::Configuration;
    const Gameplay::PickupItemSetting& setting = *item.Setting;
    const auto addProperty = [this](const Engine::Sprite* icon, const std::string& name,
                                    const std::string& counter = {}) {
        // The counter goes both into the explanation and onto the icon; left empty, the icon shows
        // no number.
        AddIcon(TextLinks::ExplainProperty(icon, name, counter), counter);
    };
    Clear();
    if (item.Material && setting.IsCollectableItem()) {
        AddIcon(TextLinks::Explain(*item.Material));
    }
    if (setting.HasProperty(EItemProperty::Ethereal)) {
        addProperty(configuration.EtherealSprite, "Ethereal");
    }
    if (setting.HasProperty(EItemProperty::Lucky)) {
        addProperty(configuration.LuckySprite, "Lucky");
    }
    // A perk with a stack limit of 5 gets the counter "5"; one without a limit gets the infinity
    // sign.
    if (setting.Type == EPickupItemType::Perk && setting.IsStackable) {
        addProperty(configuration.StackableSprite, "Stackable",
                    setting.HasStackLimit ? std::to_string(setting.StackLimit) : "∞");
    }
    if (item.HasBeenTransmuted()) {
        addProperty(configuration.TransmutedSprite, "Transmuted");
    }
    // A cooldown below 1 gets no icon.
    if (const int cooldown = setting.GetCooldown(); cooldown >= 1) {
        addProperty(configuration.CooldownSprite, "Cooldown", ExtensionMethods::ToCompactNumberString(cooldown));
    }
    if (setting.Type == EPickupItemType::Combat && item.CanBeUpgradedOrCrafted()) {
        addProperty(configuration.UpgradeableSprite, "Upgradeable");
    }
    for (const auto& effect : item.ActiveEffects) {
        AddIcon(TextLinks::Explain(*effect->Setting), std::to_string(effect->Count));
    }
}

int ItemPropertyListDisplay::Init(const Gameplay::EnemySetting& enemy) const {
    Clear();
    std::set<const Engine::Sprite*> shown;
    for (const Infliction& infliction : ListInflictions(enemy)) {
        // The insertion fails for a sprite that is already in the set, so inflictions sharing an
        // icon appear once, with the term of the first. Three inflictions of which two share a
        // sprite add two icons, and the result is 2.
        if (shown.insert(infliction.Term.Icon).second) {
            AddIcon(infliction.Term);
        }
    }
    return static_cast<int>(shown.size());
}

FIELDS(TagListDisplay) {}

void TagListDisplay::Init(const Gameplay::PickupItemData& item) const {
    Clear();
    // The perks belong to the game instance; without one the row stays empty, already cleared of
    // the previous item's cards.
    if (!Gameplay::Game::Instance) {
        return;
    }
    for (const auto& perk : Gameplay::Game::Instance->Data->Perks) {
        const Gameplay::PickupItemSetting& card = *perk->Setting;
        // Perks of other types are passed over, as are fortune cards with no tag that the item
        // has.
        if (card.Type == EPickupItemType::FortuneCard && item.Setting->HasAnyTag(card.FortuneCardTags)) {
            AddIcon({perk->GetName(), perk->GetDescription(), perk->GetTextColor(), card.Image});
        }
    }
}

}  // namespace UI
