/*
 * Converts between content assets and the links in texts, in both directions. Going out, an
 * asset's type gives the prefix and its asset name the rest of the id, which is wrapped in markup
 * around the translated name. Coming back, Resolve picks the list by prefix, finds the asset by
 * name and hands it to a callback that makes either markup or tooltip data. The lucky ability has
 * no asset, so both lookups treat its id before they call Resolve.
 */
#include "gameplay/text/text_links.h"

#include <algorithm>

#include <fmt/format.h>

#include "gameplay/abilities/item_effects/item_effect_setting.h"
#include "gameplay/abilities/status_effects/status_effect_setting.h"
#include "gameplay/items/item_material_setting.h"
#include "gameplay/items/pickup_item_data.h"
#include "gameplay/items/pickup_item_setting.h"
#include "gameplay/machines/claws/claw_setting.h"
#include "gameplay/machines/liquid/liquid_setting.h"
#include "gameplay/pets/pet_setting.h"
#include "gameplay/settings/currency_setting.h"
#include "gameplay/settings/game_configuration.h"
#include "gameplay/settings/stat_setting.h"
#include "platforms/runtime.h"
#include "utils/extension_methods.h"
#include "utils/loca_helper.h"

namespace Gameplay {

namespace {

using Platforms::Runtime;
using Utils::LocaHelper;

// The `ip:` prefix belongs to none of the setting types below, so Resolve would find nothing for
// this id.
constexpr std::string_view kLuckyAbilityId = "ip:LuckyAbility";

// Each type used with LinkTo or Resolve needs its own specialization. The prefixes must differ
// from each other, since they alone decide which list an id is searched in.
template <typename Setting>
constexpr std::string_view kPrefix;
template <>
constexpr std::string_view kPrefix<StatSetting> = "st:";
template <>
constexpr std::string_view kPrefix<StatusEffectSetting> = "se:";
template <>
constexpr std::string_view kPrefix<ItemEffectSetting> = "ie:";
template <>
constexpr std::string_view kPrefix<LiquidSetting> = "lq:";
template <>
constexpr std::string_view kPrefix<CurrencySetting> = "cr:";
template <>
constexpr std::string_view kPrefix<ItemMaterialSetting> = "mt:";
template <>
constexpr std::string_view kPrefix<PickupItemSetting> = "it:";
template <>
constexpr std::string_view kPrefix<PetSetting> = "pt:";
template <>
constexpr std::string_view kPrefix<ClawSetting> = "cl:";

std::string Markup(std::string_view id, std::string_view text) {
    return fmt::format("<link=\"{}\">{}</link>", id, text);
}

// The id is built from AssetName, which is also what Resolve compares, while the visible text is
// the translated name. Links therefore keep working when the language changes.
template <typename Setting>
std::string LinkTo(const Setting& setting) {
    return Markup(std::string(kPrefix<Setting>) + setting.AssetName(), setting.Name.ToString());
}

// The icon is a separate argument because the settings keep it under different names, such as Icon
// or Image, or have none to show.
template <typename Setting>
LinkInformation ExplainWith(const Setting& setting, const Engine::Sprite* icon) {
    return {setting.Name.ToString(), setting.Description.ToString(), setting.TextColor, icon};
}

/// What `describe` makes of the asset that `id` names.
template <typename Result, typename Describe>
std::optional<Result> Resolve(std::string_view id, Describe describe) {
    // Stays empty when no prefix fits, as with an ordinary token that is not a link id.
    std::optional<Result> result;
    const auto search = [&]<typename Setting>(const std::vector<const Setting*>& settings) {
        if (id.starts_with(kPrefix<Setting>)) {
            // For `se:poison` the three characters of the prefix are dropped and `poison` is
            // compared with the asset name of each status effect.
            const auto found = std::ranges::find(settings, id.substr(kPrefix<Setting>.size()), &Setting::AssetName);
            result = found != settings.end() ? std::optional(describe(**found)) : std::nullopt;
        }
    };
    // The fold runs the search over every list in turn. Lists with another prefix leave the result
    // alone, so the one match survives to the end.
    const auto searchAll = [&](const auto&... lists) { (search(lists), ...); };
    const GameConfiguration& all = *Runtime::Configuration;
    // A new kind of linkable asset needs its list here as well as a prefix and overloads of
    // GenerateLink and Explain, because the generic callbacks below call those for every type
    // listed.
    searchAll(all.Stats, all.StatusEffects, all.ItemEffects, all.Liquids, all.Currencies, all.ItemMaterials, all.Items,
              all.Pets, all.Claws);
    return result;
}

}  // namespace

std::string TextLinks::GenerateLink(const StatSetting& stat) {
    return LinkTo(stat);
}

std::string TextLinks::GenerateLink(const StatusEffectSetting& effect) {
    return LinkTo(effect);
}

std::string TextLinks::GenerateLink(const ItemEffectSetting& effect) {
    return LinkTo(effect);
}

std::string TextLinks::GenerateLink(const LiquidSetting& liquid) {
    return LinkTo(liquid);
}

std::string TextLinks::GenerateLink(const CurrencySetting& currency) {
    return LinkTo(currency);
}

std::string TextLinks::GenerateLink(const ItemMaterialSetting& material) {
    return LinkTo(material);
}

std::string TextLinks::GenerateLink(const PickupItemSetting& item) {
    return LinkTo(item);
}

// The link leads to the item's setting, so the tooltip behind it describes the kind of item and
// not this particular one.
std::string TextLinks::GenerateLink(const PickupItemData& item) {
    return LinkTo(*item.Setting);
}

std::string TextLinks::GenerateLink(const PetSetting& pet) {
    return LinkTo(pet);
}

std::string TextLinks::GenerateLink(const ClawSetting& claw) {
    return LinkTo(claw);
}

LinkInformation TextLinks::Explain(const StatSetting& stat) {
    return ExplainWith(stat, stat.Icon);
}

// The description comes from a method of the effect and not from a plain Description term, which
// is why ExplainWith does not serve here.
LinkInformation TextLinks::Explain(const StatusEffectSetting& effect) {
    return {effect.Name.ToString(), effect.GetDescription(), effect.TextColor, effect.Icon};
}

LinkInformation TextLinks::Explain(const ItemEffectSetting& effect) {
    return ExplainWith(effect, effect.Icon);
}

// Liquids are explained without an icon.
LinkInformation TextLinks::Explain(const LiquidSetting& liquid) {
    return ExplainWith(liquid, nullptr);
}

LinkInformation TextLinks::Explain(const CurrencySetting& currency) {
    return ExplainWith(currency, currency.Icon);
}

LinkInformation TextLinks::Explain(const ItemMaterialSetting& material) {
    return ExplainWith(material, material.Image);
}

LinkInformation TextLinks::Explain(const PickupItemSetting& item) {
    return {item.GetName(), item.GetDescription(), item.GetTextColor(), item.GetImage()};
}

// The icon is read through DefaultSkin, so a pet must have one before it can be explained.
LinkInformation TextLinks::Explain(const PetSetting& pet) {
    return {pet.GetName(), pet.GetDescription(), pet.TextColor, pet.DefaultSkin->DefaultSprite};
}

LinkInformation TextLinks::Explain(const ClawSetting& claw) {
    return ExplainWith(claw, nullptr);
}

// The name is part of the translation key: `Lucky` reads `Game/ItemProperties/Lucky/Name` and the
// matching `Description`. The color is white unless the caller replaces it afterwards.
LinkInformation TextLinks::ExplainProperty(const Engine::Sprite* icon, const std::string& name,
                                           const std::string& number) {
    const std::string key = "Game/ItemProperties/" + name;
    return {LocaHelper::GetTranslation(key + "/Name"),
            LocaHelper::GetTranslation(key + "/Description", {{"Number", number}}), Engine::kWhite, icon};
}

std::optional<std::string> TextLinks::TryGetGlobalParameter(std::string_view token) {
    if (token == kLuckyAbilityId) {
        return Markup(token, LocaHelper::GetTranslation("Game/ItemProperties/Lucky/EffectName"));
    }
    // Texts may be filled before a configuration is loaded; asset tokens then count as unknown,
    // while the lucky token above still works.
    if (!Runtime::Configuration) {
        return std::nullopt;
    }
    // The generic lambda lets overload resolution pick the GenerateLink that fits the asset type
    // found.
    return Resolve<std::string>(token, [](const auto& setting) { return GenerateLink(setting); });
}

std::optional<LinkInformation> TextLinks::GetLinkInformation(std::string_view linkId) {
    if (linkId == kLuckyAbilityId) {
        // The lucky ability borrows the item property texts, then swaps the default white for its
        // configured color.
        LinkInformation lucky = ExplainProperty(Runtime::Configuration->LuckySprite, "Lucky");
        lucky.Color = Runtime::Configuration->LuckyTextColor;
        return lucky;
    }
    return Resolve<LinkInformation>(linkId, [](const auto& setting) { return Explain(setting); });
}

// Each token is looked up by name among the given values. A token without a match yields no
// replacement from this callback.
void TextLinks::ApplyBaseValueParameters(std::string& text, const std::vector<BaseValue>& values) {
    LocaHelper::FillTokens(text, [&values](std::string_view token) {
        const BaseValue* value = FindBaseValue(values, token);
        return value ? std::optional(Utils::ExtensionMethods::ToCompactNumberString(value->Value)) : std::nullopt;
    });
}

}  // namespace Gameplay
