#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/render/sprite.h"
#include "gameplay/values/base_value.h"

namespace Gameplay {

class ClawSetting;
class CurrencySetting;
class ItemEffectSetting;
class ItemMaterialSetting;
class LiquidSetting;
class PetSetting;
class PickupItemData;
class PickupItemSetting;
class StatSetting;
class StatusEffectSetting;

/// What a tooltip says about the target of a link.
struct LinkInformation {
    std::string Title;
    std::string Description;
    Engine::Color Color;
    const Engine::Sprite* Icon = nullptr;
};

/// The links between texts and content. A link id is a two-letter kind, a colon and an asset's name, such as
/// `se:poison`; as a token of any text it becomes the asset's translated name, linked to its explanation.
class TextLinks {
public:
    static std::string GenerateLink(const StatSetting& stat);
    static std::string GenerateLink(const StatusEffectSetting& effect);
    static std::string GenerateLink(const ItemEffectSetting& effect);
    static std::string GenerateLink(const LiquidSetting& liquid);
    static std::string GenerateLink(const CurrencySetting& currency);
    static std::string GenerateLink(const ItemMaterialSetting& material);
    static std::string GenerateLink(const PickupItemSetting& item);
    static std::string GenerateLink(const PickupItemData& item);
    static std::string GenerateLink(const PetSetting& pet);
    static std::string GenerateLink(const ClawSetting& claw);

    static LinkInformation Explain(const StatSetting& stat);
    static LinkInformation Explain(const StatusEffectSetting& effect);
    static LinkInformation Explain(const ItemEffectSetting& effect);
    static LinkInformation Explain(const LiquidSetting& liquid);
    static LinkInformation Explain(const CurrencySetting& currency);
    static LinkInformation Explain(const ItemMaterialSetting& material);
    static LinkInformation Explain(const PickupItemSetting& item);
    static LinkInformation Explain(const PetSetting& pet);
    static LinkInformation Explain(const ClawSetting& claw);
    /// The item property with the texts `Game/ItemProperties/<name>`, whose description may mention a number.
    static LinkInformation ExplainProperty(const Engine::Sprite* icon, const std::string& name,
                                           const std::string& number = {});

    /// The markup for a token that is the id of something; nothing for any other token.
    static std::optional<std::string> TryGetGlobalParameter(std::string_view token);
    /// Nothing for an id that leads nowhere.
    static std::optional<LinkInformation> GetLinkInformation(std::string_view linkId);

    /// Fills the tokens that name one of `values` with its compact number.
    static void ApplyBaseValueParameters(std::string& text, const std::vector<BaseValue>& values);
};

}  // namespace Gameplay
