/*
 * Shows the achievements in a popup whenever FolderGameServices raises its event with the unlocked
 * ids. Show rebuilds the rows from the achievement enum, unlocked ones first, and Describe
 * supplies their texts; Update only waits for the close button.
 */
#include "mobile/services/cloud/achievement_list_popup.h"

#include <algorithm>

#include "engine/assets/fields.h"
#include "engine/core/enums.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/label.h"
#include "gameplay/fighters/fighter_setting.h"
#include "gameplay/settings/game_configuration.h"
#include "mobile/services/cloud/folder_game_services.h"
#include "platforms/handlers/android_handler.h"
#include "platforms/runtime.h"
#include "ui/widgets/exposed_button.h"
#include "utils/loca_helper.h"

namespace Mobile {

using Platforms::EAchievement;
using Platforms::Runtime;

FIELDS(AchievementListPopup) {
    FIELD(_popup).Required();
    FIELD(_closeButton).Required();
    FIELD(_countLabel).Required();
    FIELD(_list).Required();
    FIELD(_unlockedRowTemplate).Required();
    FIELD(_lockedRowTemplate).Required();
    FIELD(_descriptions);
}

void AchievementListPopup::OnCreate() {
    FolderGameServices::OnShowAchievements.Subscribe(this, &AchievementListPopup::Show);
}

void AchievementListPopup::Update() {
    if (_closeButton->Clicked(true, true)) {
        _popup->SetActive(false);
    }
}

void AchievementListPopup::Show(const std::set<std::string>& unlockedIds) {
    // The cast is to a reference, so it throws under any handler other than AndroidHandler. The
    // handler translates an achievement into the id that the set contains.
    const auto& handler = dynamic_cast<Platforms::AndroidHandler&>(*Runtime::PlatformHandler);
    Engine::SceneObject& rows = _list->Content->Owner();
    // Loops over a copy, since destroying rows may change the list of children. Hiding a row first
    // takes it out of view at once, whenever the engine carries out the destruction.
    for (Engine::SceneObject* row : std::vector(rows.Children())) {
        row->SetActive(false);
        Engine::Destroy(row);
    }
    std::vector<EAchievement> achievements = Engine::EnumValues<EAchievement>();
    // None is no achievement; left in, it would get a row and raise the total.
    std::erase(achievements, EAchievement::None);
    int unlockedCount = 0;
    for (const EAchievement achievement : achievements) {
        const bool isUnlocked = unlockedIds.contains(handler.GetAchievementUid(achievement));
        const auto row = Engine::Instantiate(isUnlocked ? _unlockedRowTemplate : _lockedRowTemplate, &rows);
        row->GetInChildren<Engine::Label>()->SetText(Describe(achievement));
        if (isUnlocked) {
            // New rows go to the end, and unlocked ones move up behind the unlocked ones before
            // them. If B and D of A, B, C, D are unlocked, the order becomes B, D, A, C and the
            // label reads 2/4.
            row->SetSiblingIndex(unlockedCount++);
        }
    }
    _countLabel->SetText(fmt::format("{}/{}", unlockedCount, achievements.size()));
    _popup->SetActive(true);
    // Resets the scrolling, so that a position from an earlier showing doesn't carry over.
    _list->SetNormalizedPosition({0.0f, 1.0f});
}

// A configured description wins; otherwise the achievement is matched to the fighter whose win
// grants it. The name of a hidden fighter stays secret until that fighter is unlocked, and an
// achievement that matches nobody reads as secret too.
std::string AchievementListPopup::Describe(EAchievement achievement) const {
    if (const Utils::TranslationTerm* description = _descriptions.Find(achievement)) {
        return description->ToString();
    }
    const auto& fighters = Runtime::Configuration->Fighters;
    const auto fighter = std::ranges::find(fighters, achievement, &Gameplay::FighterSetting::CharacterWinAchievement);
    if (fighter == fighters.end() || ((*fighter)->IsHiddenCharacter && (*fighter)->IsLocked())) {
        return Utils::LocaHelper::GetTranslation("Achievements/Secret");
    }
    return Utils::LocaHelper::GetTranslation("Achievements/WinRun", {{"CharacterName", (*fighter)->Name.ToString()}});
}

}  // namespace Mobile
