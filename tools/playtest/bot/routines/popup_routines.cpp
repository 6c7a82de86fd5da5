/*
 * Deals with the reward popup and with confirmation questions. For a reward, the tab's items are
 * scored, the chosen cards are pressed and the reward is taken, or skipped if the tab holds no
 * items. A confirmation is always answered with OK.
 */
#include <algorithm>

#include "gameplay/run/game.h"
#include "platforms/runtime.h"
#include "playtest/bot/bot.h"
#include "playtest/bot/judgement.h"
#include "ui/popups/confirmation_popup.h"
#include "ui/tabs/item_reward_display.h"
#include "ui/tabs/item_reward_selection_tab.h"
#include "ui/tabs/tabbed_popup_window.h"

namespace Playtest {
namespace {

using Platforms::Runtime;

Engine::Ref<UI::ItemRewardSelectionTab> ShownReward() {
    const Gameplay::Game* game = RunningGame();
    return game && game->InRewardPopup() ? game->PopupWindow->Owner().GetInChildren<UI::ItemRewardSelectionTab>()
                                         : nullptr;
}

void PickCards(Bot& bot, const Engine::Ref<UI::ItemRewardSelectionTab>& tab) {
    std::vector<float> scores;
    for (const auto& item : tab->Items) {
        scores.push_back(WorthOwning(*item));
    }
    const std::vector<Engine::Ref<UI::ItemRewardDisplay>> cards = tab->Cards();
    // The index comes from the scores of Items but is used on Cards, so both lists must share one
    // order. If there are fewer cards, at() throws.
    const Engine::Ref<UI::ItemRewardDisplay> best = cards.at(bot.Choose(scores));
    // With three cards and a pick count of 3 all are pressed; with a count of 1 only the chosen
    // one is.
    const bool takesAll = tab->PickCount() >= std::ssize(cards);
    for (const Engine::Ref<UI::ItemRewardDisplay>& card : cards) {
        if (card && !card->IsPicked && (takesAll || card == best)) {
            bot.Hand().Press(card);
        }
    }
}

void TakeReward(Bot& bot) {
    bot.Think(4.0);
    // Fetched after the thinking, since the popup may have closed meanwhile.
    const Engine::Ref<UI::ItemRewardSelectionTab> tab = ShownReward();
    if (tab && !tab->Items.empty()) {
        PickCards(bot, tab);
    }
    if (tab) {
        bot.Hand().Press(tab->Items.empty() ? tab->SkipButton : tab->TakeButton);
    }
}

bool IsAskedToConfirm() {
    return Runtime::Instance && Runtime::Instance->ConfirmationPopup && Runtime::Instance->ConfirmationPopup->IsShown();
}

void Confirm(Bot& bot) {
    bot.Hand().Press(Runtime::Instance->ConfirmationPopup->OkButton);
}

const BotRoutine kReward("reward", EBotLayer::Screen, [] { return static_cast<bool>(ShownReward()); }, TakeReward);
const BotRoutine kConfirmation("confirmation", EBotLayer::Interruption, IsAskedToConfirm, Confirm);

}  // namespace
}  // namespace Playtest
