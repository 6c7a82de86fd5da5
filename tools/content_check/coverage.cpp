/*
 * Works out which mechanics and assets a player cannot meet. It gathers the names of the mechanics
 * from the reflected types and enumerations, strikes out those that the survey met or that are
 * exempt, and appends the persistent assets that the survey did not reach. Names are what joins
 * the two sides, so those built here must be spelled exactly as the survey records them, or a
 * mechanic in use would be listed as unused.
 */
#include "content_check/coverage.h"

#include <map>

#include <fmt/format.h>

#include "content_check/survey.h"
#include "engine/assets/content_library.h"
#include "engine/core/enums.h"
#include "gameplay/abilities/ability_trigger_type.h"
#include "gameplay/abilities/status_effects/status_effect_types.h"
#include "gameplay/items/item_types.h"
#include "gameplay/items/special_perk_effect.h"
#include "gameplay/machines/claws/claw_type.h"
#include "gameplay/map/map_types.h"
#include "gameplay/settings/difficulty.h"
#include "platforms/achievements/achievement.h"

namespace ContentCheck {
namespace {

using namespace Gameplay;

/// What content need not use, and why.
const std::map<std::string, std::string_view>& Exemptions() {
    constexpr std::string_view kAwardedByCode = "awarded by the rules, without content that names it";
    // Only the keys are looked up; the reasons are there for whoever edits the table. A key must
    // match the mechanic's full name, such as "EItemProperty::Brittle".
    static const std::map<std::string, std::string_view> kExemptions{
        {"ESpecialPerkEffect::Unused", "holds the place of a number; no rule reads it"},
        {"EItemProperty::Brittle", "no rule reads it"},
        {"AbilityTriggerType::OnEnemyDespawn", "nothing raises it"},
        {"FollowSteamGroupUnlockCondition", "no platform of this game can say yes, so its prize could never be won"},
        {"EAchievement::RescueCaptive", kAwardedByCode},
        {"EAchievement::UpgradePearl", kAwardedByCode},
        {"EAchievement::WinRun1Paw", kAwardedByCode},
        {"EAchievement::WinRun2Paws", kAwardedByCode},
        {"EAchievement::WinRun3Paws", kAwardedByCode},
        {"EAchievement::BigDamage", kAwardedByCode},
        {"EAchievement::BigStrength", kAwardedByCode},
        {"EAchievement::BigBlock", kAwardedByCode},
        {"EAchievement::WinRunLevel10", kAwardedByCode},
        {"EAchievement::WinRunLevel20", kAwardedByCode},
        {"EAchievement::UnlockSeer", kAwardedByCode},
        {"EAchievement::UnlockKeeper", kAwardedByCode},
        {"EAchievement::OpenSecretDoor", kAwardedByCode},
        {"EAchievement::UnlockTransmuter", kAwardedByCode},
        {"EAchievement::UnlockTinker", kAwardedByCode},
    };
    return kExemptions;
}

// Expands the enumerations into a list of their descriptions and names each entry as
// "EKind::Value", the form that Survey::OnEnum writes. An entry called "None" is left out, so no
// content has to use it.
template <class... Enums>
void AddValuesOf(std::vector<std::string>& mechanics) {
    for (const Engine::EnumInfo* info : {&Engine::DescribeEnum<Enums>()...}) {
        for (const Engine::EnumInfo::Entry& entry : info->Entries) {
            if (entry.Name != "None") {
                mechanics.push_back(fmt::format("{}::{}", info->Name, entry.Name));
            }
        }
    }
}

/// The kinds at the tips of a polymorphic family.
void AddKindsOf(std::string_view family, std::vector<std::string>& mechanics) {
    // `family` must be the name of a registered type, since the result is dereferenced below.
    const Engine::TypeInfo* root = Engine::TypeInfo::Find(family);
    const std::vector<const Engine::TypeInfo*> types = Engine::TypeInfo::All();
    for (const Engine::TypeInfo* type : types) {
        // A type is a tip if no other type has it as its direct base. Where C derives from B and B
        // from A, only C is listed, so intermediate types are not expected to appear in content.
        if (type->IsA(*root) && std::ranges::find(types, type, &Engine::TypeInfo::Base) == types.end()) {
            mechanics.emplace_back(type->Name);
        }
    }
}

// The action types come from the survey, which finds them by visiting blank records; the other
// names are gathered here.
std::vector<std::string> AllMechanics(const Survey& survey) {
    std::vector<std::string> mechanics(survey.ActionTypes().begin(), survey.ActionTypes().end());
    for (const std::string_view family : {"CalculatedValue", "UnlockCondition", "Modification"}) {
        AddKindsOf(family, mechanics);
    }
    AddValuesOf<AbilityTriggerType, ESpecialPerkEffect, ESpecialStatusEffect, EPickupItemType, EItemTag, EItemProperty,
                EClawType, EDifficultyModifierType, EMapTileType, EGamblingMachineType, Platforms::EAchievement>(
        mechanics);
    // The part of a link token before its colon. A new kind of link must be added here to be
    // checked; the survey records whatever prefix it finds.
    for (const std::string_view prefix : {"st", "se", "ie", "lq", "cr", "mt", "it", "pt", "cl", "ip"}) {
        mechanics.push_back(fmt::format("link {}", prefix));
    }
    return mechanics;
}

}  // namespace

std::vector<std::string> FindUnused(const GameConfiguration& configuration) {
    // The constructor does the whole walk, so the survey can be questioned at once.
    const Survey survey(configuration);
    std::vector<std::string> unused = AllMechanics(survey);
    std::erase_if(unused,
                  [&survey](const std::string& name) { return survey.Uses(name) || Exemptions().contains(name); });
    // Assets are matched by address, not by name, and the exemptions do not apply to them. They
    // follow the mechanics in the result, written as type and asset name.
    for (const Engine::Asset* asset : Engine::Content().All(PersistentAsset::StaticType())) {
        if (!survey.Reaches(*asset)) {
            unused.push_back(fmt::format("{} {}", asset->GetType().Name, asset->AssetName()));
        }
    }
    return unused;
}

}  // namespace ContentCheck
