/*
 * Plays the visits to the recycler, smith, alchemist, fortune teller and secret boss door. A visit
 * starts with a look around, after which the screen is checked again before anything is touched.
 * The services that work on items share PickBest, which chooses a grid cell by a score the caller
 * supplies, and Buy, which presses the paying button. Both report whether they succeeded, so a
 * purchase is not tried without a pick. Most visits end on a finish or leave button, pressed
 * whether or not anything was bought.
 */
#include <functional>

#include "gameplay/items/item_material_setting.h"
#include "gameplay/items/pickup_item_data.h"
#include "gameplay/items/pickup_item_setting.h"
#include "gameplay/run/game.h"
#include "gameplay/settings/game_configuration.h"
#include "platforms/runtime.h"
#include "playtest/bot/bot.h"
#include "playtest/bot/judgement.h"
#include "ui/items/item_deck_display.h"
#include "ui/services/alchemist_ui.h"
#include "ui/services/fortune_teller_choice_ui.h"
#include "ui/services/fortune_teller_ui.h"
#include "ui/services/material_chooser.h"
#include "ui/services/recycle_ui.h"
#include "ui/services/secret_boss_door_ui.h"
#include "ui/services/upgrade_ui.h"
#include "ui/widgets/buy_button.h"
#include "ui/widgets/choice_button.h"

namespace Playtest {
namespace {

using Gameplay::Game;
using Gameplay::PickupItemData;

constexpr double kLookAround = 3.0;
constexpr double kDecide = 1.5;
constexpr std::size_t kSmallestGoodDeck = 14;
constexpr double kChanceOfAcceptingTokens = 0.75;

// Screen is a pointer to a member of Game, so one template serves as the condition for each
// service. The member is dereferenced unchecked once a run exists; an open popup makes the answer
// false, leaving the popup to be dealt with first.
template <auto Screen>
bool IsAt() {
    const Game* game = RunningGame();
    return game && (game->*Screen)->Owner().IsActiveInHierarchy() && !game->IsPopupShown(true);
}

/// Takes a look, and says whether the visit is still on by then.
template <auto Screen>
bool Arrive(Bot& bot) {
    bot.Think(kLookAround);
    return IsAt<Screen>();
}

// Scores only the selectable cells, so cells maps a choice back to the grid: if cells 0 and 2 are
// selectable, choice 1 means cell 2. Returns false when nothing is selectable, before Choose could
// see an empty list, or when the pick itself fails.
bool PickBest(Bot& bot, const UI::ItemDeckDisplay& grid, const std::function<float(const PickupItemData&)>& score) {
    std::vector<int> cells;
    std::vector<float> scores;
    for (int cell = 0; cell < std::ssize(grid.Items); ++cell) {
        if (grid.Items[cell]->IsSelectable()) {
            cells.push_back(cell);
            scores.push_back(score(*grid.Items[cell]->Item));
        }
    }
    return !cells.empty() && bot.Hand().Pick(grid, cells[bot.Choose(scores)]);
}

bool Buy(Bot& bot, const UI::BuyButton& button) {
    bot.Think(kDecide);
    return bot.Hand().Press(button.Button);
}

/// Thins out the worst item, once the deck can spare it.
void UseRecycler(Bot& bot) {
    if (!Arrive<&Game::RecycleUI>(bot)) {
        return;
    }
    const UI::RecycleUI& recycler = *RunningGame()->RecycleUI;
    // The limit is strict: a deck of 15 may lose an item, a deck of 14 may not. Negating the worth
    // makes the worst item score highest.
    if (RunningGame()->Data->Items.size() > kSmallestGoodDeck &&
        PickBest(bot, *recycler.Inventory, [](const PickupItemData& item) { return -WorthOwning(item); })) {
        Buy(bot, *recycler.RecycleButton);
    }
    bot.Hand().Press(recycler.FinishButton);
}

/// Upgrades from the best item down, for as long as the money lasts.
void UseSmith(Bot& bot) {
    if (!Arrive<&Game::UpgradeUI>(bot)) {
        return;
    }
    const UI::UpgradeUI& smith = *RunningGame()->UpgradeUI;
    // The deck size, read once, caps the number of upgrades so that the loop ends even if each
    // press succeeds. Usually it stops sooner, when no item can be picked or the upgrade button
    // cannot be pressed.
    for (std::size_t left = RunningGame()->Data->Items.size(); left > 0; --left) {
        if (!PickBest(bot, *smith.Inventory, WorthOwning) || !Buy(bot, *smith.UpgradeButton)) {
            break;
        }
    }
    bot.Hand().Press(smith.FinishButton);
}

/// Makes its best item light, so that it rides on top of the pile; but only with an upgrade's worth of coins to spare.
void UseAlchemist(Bot& bot) {
    if (!Arrive<&Game::AlchemistUI>(bot)) {
        return;
    }
    const Game& game = *RunningGame();
    const UI::AlchemistUI& alchemist = *game.AlchemistUI;
    const auto& materials = Platforms::Runtime::Configuration->ItemMaterials;
    // The result is dereferenced at once, so the configuration must hold at least one material.
    const auto* lightest = *std::ranges::min_element(materials, {}, &Gameplay::ItemMaterialSetting::Density);
    const auto gain = [lightest](const PickupItemData& item) {
        // An item already of the lightest material has nothing to gain, so it scores zero but
        // stays a candidate.
        return item.Material == lightest ? 0.0f : WorthOwning(item);
    };
    const double price = alchemist.TransmuteButton->Cost();
    // With a price of 30 and an upgrade cost of 50, the bot wants 80 in hand.
    const bool canSpare =
        game.HasCurrency(Platforms::Runtime::Configuration->MainCurrency, price + game.CalculateUpgradeCost());
    // A free change or a careless bot skips the reserve. PickBest stands last because it acts on
    // the grid, which should happen only once the money is settled.
    if ((price == 0.0 || canSpare || bot.IsCareless()) && PickBest(bot, *alchemist.Inventory, gain)) {
        const UI::MaterialChooser& chooser = *alchemist.MaterialChooser;
        // One press moves the chooser on by one. Capping the presses at the number of materials
        // keeps the loop finite if the lightest never comes up.
        for (std::size_t steps = 0; steps < materials.size() && chooser.GetSelectedMaterial() != lightest; ++steps) {
            bot.Hand().Press(chooser.RightButton);
        }
        Buy(bot, *alchemist.TransmuteButton);
    }
    bot.Hand().Press(alchemist.FinishButton);
}

// Scores a fortune card by the deck items that carry at least one of its tags: four such items
// give 4.0, however many tags each shares.
float CountFavouredItems(const PickupItemData& card) {
    return static_cast<float>(std::ranges::count_if(RunningGame()->Data->Items, [&card](const auto& item) {
        return item->Setting->HasAnyTag(card.Setting->FortuneCardTags);
    }));
}

void UseFortuneTeller(Bot& bot) {
    if (!Arrive<&Game::FortuneTellerUI>(bot)) {
        return;
    }
    const UI::FortuneTellerUI& teller = *RunningGame()->FortuneTellerUI;
    const UI::FortuneTellerChoiceUI& question = *teller.ChoiceUI;
    // An open question comes first, and the cards wait for a later call. With no question open and
    // an item already bought, the visit does nothing.
    if (question.Owner().IsActiveInHierarchy()) {
        const bool accepts = bot.Chance().NextDouble() < kChanceOfAcceptingTokens;
        bot.Hand().Press(accepts ? question.AcceptChoice : question.DeclineChoice);
        bot.Hand().Press(question.ConfirmButton);
    } else if (!teller.BoughtItem) {
        const bool hasCard = PickBest(bot, *teller.FortuneCardList, CountFavouredItems);
        bot.Hand().Press(hasCard ? teller.TakeButton : teller.FinishButton);
    }
}

void TryDoor(Bot& bot) {
    if (!Arrive<&Game::SecretBossDoorUI>(bot)) {
        return;
    }
    const UI::SecretBossDoorUI& door = *RunningGame()->SecretBossDoorUI;
    // The door is tried first; a failed press on it is what makes the bot leave.
    if (!bot.Hand().Press(door.EnterDoorButton)) {
        bot.Hand().Press(door.LeaveButton);
    }
}

const BotRoutine kRecycler("recycler", EBotLayer::Room, IsAt<&Game::RecycleUI>, UseRecycler);
const BotRoutine kSmith("smith", EBotLayer::Room, IsAt<&Game::UpgradeUI>, UseSmith);
const BotRoutine kAlchemist("alchemist", EBotLayer::Room, IsAt<&Game::AlchemistUI>, UseAlchemist);
const BotRoutine kFortuneTeller("fortune_teller", EBotLayer::Room, IsAt<&Game::FortuneTellerUI>, UseFortuneTeller);
const BotRoutine kDoor("keeper_door", EBotLayer::Room, IsAt<&Game::SecretBossDoorUI>, TryDoor);

}  // namespace
}  // namespace Playtest
