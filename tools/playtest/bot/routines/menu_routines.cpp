/*
 * Takes the bot through the menus that lead into a run: title, save slot, fighter, debt level and
 * lucky paw. Each action makes a small move and returns, so a longer choice is finished over
 * several calls while its screen stays on top. The actions use OnTop without a null check and rely
 * on their IsOnTop condition having just held.
 */
#include "engine/ui/rect_transform.h"
#include "gameplay/fighters/fighter_setting.h"
#include "playtest/bot/bot.h"
#include "playtest/bot/top_layer.h"
#include "playtest/harness/career.h"
#include "ui/menus/paws/lucky_paw_selection_screen.h"
#include "ui/menus/saves/save_slot_display.h"
#include "ui/menus/saves/select_save_slot_screen.h"
#include "ui/menus/setup/character_selection_screen.h"
#include "ui/menus/setup/debt_level_chooser.h"
#include "ui/menus/setup/difficulty_selection_screen.h"
#include "ui/menus/title/start_menu.h"
#include "ui/widgets/dynamic_item_list.h"

namespace Playtest {
namespace {

using Gameplay::FighterSetting;

void LeaveTitle(Bot& bot) {
    bot.Hand().Press(OnTop<UI::StartMenu>()->StartGameButton);
}

/// A saved run if there is one, and otherwise the first slot.
void ChooseSlot(Bot& bot) {
    const auto& slots = OnTop<UI::SelectSaveSlotScreen>()->Slots();
    // With no saved run the first slot is taken, so the list must not be empty.
    const auto saved = std::ranges::find_if(slots, [](const auto& slot) { return !slot->IsEmpty(); });
    bot.Hand().Press(saved == slots.end() ? slots.front() : *saved);
}

void ChooseFighter(Bot& bot) {
    const UI::CharacterSelectionScreen& screen = *OnTop<UI::CharacterSelectionScreen>();
    const FighterSetting* asked = FighterAskedFor(bot.Game());
    const auto wanted = std::ranges::find_if(screen.CharacterList->Items, [asked](const auto& tile) {
        // The pointer form of any_cast gives null for a tile that holds another type, which skips
        // it instead of throwing. When no fighter was asked for, the first unlocked one matches.
        const auto* fighter = std::any_cast<const FighterSetting*>(&tile->Element);
        return fighter && (asked ? *fighter == asked : !(*fighter)->IsLocked());
    });
    if (wanted == screen.CharacterList->Items.end()) {
        throw StuckError("the fighter selection does not offer the fighter");
    }
    // Selecting and starting take separate calls: one moves the selection, and a later one finds
    // the wanted tile selected and starts.
    if (*wanted == screen.CharacterList->SelectedItem) {
        bot.Hand().Press(screen.StartButton);
    } else if (bot.Game().Settings().Input == EInputKind::Gamepad) {
        bot.Hand().Step({1, 0});
    } else {
        bot.Hand().Click(Engine::RectOf(**wanted).ScreenRect().Center());
    }
}

void ChooseDebt(Bot& bot) {
    const UI::DifficultySelectionScreen& screen = *OnTop<UI::DifficultySelectionScreen>();
    const UI::DebtLevelChooser& chooser = *screen.DebtLevelChooser;
    // One level per call: asked for 5 with 3 selected, missing is 2 and the right button is
    // pressed. If that press fails, the bot goes on with the level it has reached.
    const int missing = bot.Game().Settings().Debt - chooser.SelectedDebtLevel;
    if (missing == 0 || !bot.Hand().Press(missing > 0 ? chooser.RightButton : chooser.LeftButton)) {
        bot.Hand().Press(screen.NextButton);
    }
}

void SetOff(Bot& bot) {
    bot.Hand().Press(OnTop<UI::LuckyPawSelectionScreen>()->StartButton);
}

const BotRoutine kTitle("title", EBotLayer::Screen, IsOnTop<UI::StartMenu>, LeaveTitle);
const BotRoutine kSlots("save_slots", EBotLayer::Screen, IsOnTop<UI::SelectSaveSlotScreen>, ChooseSlot);
const BotRoutine kFighters("fighters", EBotLayer::Screen, IsOnTop<UI::CharacterSelectionScreen>, ChooseFighter);
const BotRoutine kDebt("debt", EBotLayer::Screen, IsOnTop<UI::DifficultySelectionScreen>, ChooseDebt);
const BotRoutine kPaws("paws", EBotLayer::Screen, IsOnTop<UI::LuckyPawSelectionScreen>, SetOff);

}  // namespace
}  // namespace Playtest
