/*
 * Turns combatant numbers into badge text and tooltips. Each badge keeps shared, read-only access
 * to its combatant's data and reads it when Init or UpdateUi runs, so whoever changes the data
 * must call UpdateUi afterwards. Init must come first, as UpdateUi dereferences the data. Tooltip
 * texts come from the configuration through FindStat.
 */
#include "ui/hud/combatants/stat_badges.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/assets/fields.h"
#include "engine/ui/label.h"
#include "gameplay/combatants/combatant_data.h"
#include "gameplay/settings/game_configuration.h"
#include "gameplay/settings/stat_setting.h"
#include "platforms/runtime.h"
#include "utils/extension_methods.h"

namespace UI {
namespace {

// Without a setting for the type, both strings keep what the caller put in them.
void Explain(Gameplay::EStatType type, std::string& title, std::string& description) {
    if (const Gameplay::StatSetting* stat = FindStat(type)) {
        title = stat->Name.ToString();
        description = stat->Description.ToString();
    }
}

}  // namespace

// Rounding goes towards positive infinity: 2.1 becomes 3, and -1.5 becomes -1.
std::string FormatStat(double value) {
    // Adding zero turns the negative zero of a small debt into a plain one.
    return Utils::ExtensionMethods::ToCompactNumberString(std::ceil(value) + 0.0);
}

const Gameplay::StatSetting* FindStat(Gameplay::EStatType type) {
    const auto& stats = Platforms::Runtime::Configuration->Stats;
    const auto found = std::ranges::find(stats, type, &Gameplay::StatSetting::Stat);
    return found != stats.end() ? *found : nullptr;
}

FIELDS(BlockDisplay) {
    FIELD(BlockLabel).Required();
}

void BlockDisplay::Init(std::shared_ptr<const Gameplay::CombatantData> data) {
    _data = std::move(data);
    UpdateUi();
}

void BlockDisplay::UpdateUi() {
    // A block of 0.2 still shows, and is rounded up to 1.
    Owner().SetActive(_data->Block > 0.0);
    BlockLabel->SetText(FormatStat(_data->Block));
}

void BlockDisplay::GetTooltip(std::string& title, std::string& description) const {
    Explain(Gameplay::EStatType::Block, title, description);
}

FIELDS(StrengthDisplay) {
    FIELD(StrengthLabel).Required();
}

void StrengthDisplay::Init(std::shared_ptr<const Gameplay::CombatantData> data) {
    _data = std::move(data);
    UpdateUi();
}

void StrengthDisplay::UpdateUi() {
    // Unlike block, strength can be a debt, so a negative value keeps the badge visible too.
    Owner().SetActive(_data->Strength != 0.0);
    StrengthLabel->SetText(FormatStat(_data->Strength));
}

void StrengthDisplay::GetTooltip(std::string& title, std::string& description) const {
    Explain(Gameplay::EStatType::Strength, title, description);
}

}  // namespace UI
