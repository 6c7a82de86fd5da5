/*
 * Checks the way into a run: fighter, debt level and lucky paws, or the daily challenge that
 * settles them all by the date. Each screen is reached through the one before it, and the choices
 * made there are read back from RunSettings() or from the started game. Tests of a single screen
 * jump in with Open(), while the keyboard test starts at the title. Unlocks, wins and score
 * records are written straight into the progress, because they decide what the screens offer.
 */
#include <set>

#include "engine/ui/controls/slider.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "gameplay/fighters/skin_setting.h"
#include "gameplay/items/pickup_item_setting.h"
#include "gameplay/run/game.h"
#include "gameplay/settings/start_configuration.h"
#include "support/title_fixture.h"
#include "ui/items/big_item_display.h"
#include "ui/items/item_deck_display.h"
#include "ui/menus/paws/item_selection_button.h"
#include "ui/menus/paws/item_selection_popup.h"
#include "ui/menus/paws/lucky_paw_selection_screen.h"
#include "ui/menus/setup/character_information_panel.h"
#include "ui/menus/setup/character_selection_screen.h"
#include "ui/menus/setup/daily_challenge_mode.h"
#include "ui/menus/setup/debt_level_chooser.h"
#include "ui/menus/setup/difficulty_selection_screen.h"
#include "ui/menus/setup/fighter_skin_selector.h"
#include "ui/menus/setup/highscore_display.h"
#include "ui/popups/item_detail_popup.h"
#include "ui/widgets/dynamic_item_list.h"

namespace UI {
namespace {

using enum Platforms::InputActionIds;
using Engine::DateTime;
using testing::ElementsAre;

class RunSetup : public TitleFixture {
protected:
    static CharacterSelectionScreen& Fighters() { return *Title().CharacterSelectionScreen; }
    static DifficultySelectionScreen& Debt() { return *Fighters().DifficultySelectionScreen; }
    static LuckyPawSelectionScreen& Paws() { return *Debt().LuckyPawSelectionScreen; }

    void Open() {
        // Skips the choice of a save slot and takes slot 2, which the started run has to carry.
        Fighters().InitFromSaveSlot(2);
        Box.RunFrames(2);
    }

    static void WinWith(int fighterCount) {
        // Starts from the first fighter at each call, so 9 and then 10 leave ten different
        // winners, not nineteen. A count above the number of fighters makes at() throw.
        for (int i = 0; i < fighterCount; ++i) {
            Playtest::RecordWin(*Configuration().Fighters.at(i));
        }
    }

    void ChooseByGamepad(const ItemSelectionPopup& popup, int cell, Platforms::InputActionIds ending) {
        ASSERT_TRUE(popup.IsShown() && Gamepad->Pick(*popup.ItemList, cell));
        Gamepad->Trigger(ending);
        Box.RunFrames(2);
    }

    std::vector<std::string> ListedScores() {
        Box.RunFrames(2);
        std::vector<std::string> rows;
        for (const auto* box : Fighters().Owner().GetAllInChildren<HighscoreBox>()) {
            rows.push_back(box->DifficultyLabel->Text() + ", " + box->FloorLabel->Text());
        }
        return rows;
    }
};

TEST_F(RunSetup, OneDateGivesOneDailyChallenge) {
    constexpr int kDays = 1000;
    int triples = 0;
    std::set<const Gameplay::FighterSetting*> fighters;
    for (int day = 0; day < kDays; ++day) {
        const DailyChallengeMode challenge = DailyChallengeMode::For(DateTime(2031, 1, 1).AddDays(day));
        // The first moment and the last second of a day have to give equal challenges, so the time
        // of day must not count.
        ASSERT_EQ(challenge, DailyChallengeMode::For(DateTime(2031, 1, 1, 23, 59, 59).AddDays(day)));
        ASSERT_EQ(challenge.LuckyPaws.size(), 3U);
        EXPECT_FALSE(challenge.Fighter->IsHiddenCharacter);
        EXPECT_TRUE(challenge.Deck->UseAsDailyChallengeDeck);
        EXPECT_THAT(challenge.Deck->NotCompatibleFighters, testing::Not(testing::Contains(challenge.Fighter)));
        EXPECT_NE(challenge.DailyChallengePerks.at(0), challenge.DailyChallengePerks.at(1));
        // Adds 1 when all three paws are the same. About 320 of the 1000 days are expected, and
        // 270 to 370 are accepted.
        triples += std::ranges::count(challenge.LuckyPaws, challenge.LuckyPaws[0]) == 3;
        fighters.insert(challenge.Fighter);
    }
    EXPECT_NEAR(triples, 0.32 * kDays, 0.05 * kDays);
    EXPECT_GT(fighters.size(), 20U);
}

TEST_F(RunSetup, UnlockingHiddenFightersChangesOnlyTheDaysThatDrawThem) {
    std::vector<DailyChallengeMode> before;
    for (int day = 0; day < 200; ++day) {
        // Recorded while the hidden fighters are still locked; unlocking them first would leave
        // nothing to compare with.
        before.push_back(DailyChallengeMode::For(DateTime(2031, 1, 1).AddDays(day)));
    }
    for (const Gameplay::FighterSetting* fighter : Configuration().Fighters) {
        Progress().UnlockItem(fighter, true);
    }
    int hiddenDays = 0;
    for (int day = 0; day < std::ssize(before); ++day) {
        const DailyChallengeMode after = DailyChallengeMode::For(DateTime(2031, 1, 1).AddDays(day));
        hiddenDays += after.Fighter->IsHiddenCharacter;
        // Works both ways: a day that now draws a hidden fighter must differ from before, and any
        // other day must be unchanged. The count below guards against 200 days without a hidden
        // fighter, which would leave the first half untested.
        EXPECT_EQ(after == before[day], !after.Fighter->IsHiddenCharacter);
    }
    EXPECT_GT(hiddenDays, 0);
}

TEST_F(RunSetup, TheTenthWinnerOpensTheDailyChallengeWhichStartsAtOnce) {
    WinWith(9);
    Open();
    Click(*Fighters().CharacterList->Items.back());
    EXPECT_THAT(Fighters().UnlockLabel->Text(), testing::HasSubstr("10"));
    EXPECT_FALSE(Mouse->Press(Fighters().StartButton));

    WinWith(10);
    Open();
    Gamepad->Step({-1, 0});
    Gamepad->Trigger(SecondaryLeftButton);
    EXPECT_EQ(Fighters().CharacterInfoPanel->ActivePanel(), ECharacterInfoPanel::Highscores);
    // A single submit starts the run, with no stop at the debt or paw screen, so the settings must
    // come whole from today's challenge.
    Gamepad->Trigger(UISubmit);
    const DailyChallengeMode today = DailyChallengeMode::For(DateTime::Now());
    ASSERT_TRUE(Gameplay::Game::Instance);
    EXPECT_EQ(Gameplay::Game::Instance->Data->GameMode, Gameplay::EGameMode::DailyChallenge);
    EXPECT_EQ(std::tie(RunSettings().Fighter, RunSettings().Deck, RunSettings().LuckyPaws, RunSettings().ExtraPerks),
              std::tie(today.Fighter, today.Deck, today.LuckyPaws, today.DailyChallengePerks));
}

TEST_F(RunSetup, ALockedFighterCannotStartUntilItsUnlockArrives) {
    Open();
    const DynamicItemListElement& tile = *Fighters().CharacterList->Items.at(5);
    Click(tile);
    Mouse->Trigger(UISubmit);
    EXPECT_TRUE(Fighters().UnlockedDisplay->IsActiveSelf() && !Debt().IsShown());

    // The tile stays selected while the unlock arrives, so the screen has to pick it up by itself.
    // any_cast needs the exact stored type, a pointer to const, or it throws.
    Progress().UnlockItem(std::any_cast<const Gameplay::FighterSetting*>(tile.Element), true);
    Box.RunFrames();
    Mouse->Trigger(UISubmit);
    EXPECT_EQ(tile.Background->Sprite(), Fighters().UnlockedSprite);
    EXPECT_TRUE(Debt().IsShown() && !Paws().IsShown());
}

TEST_F(RunSetup, OnlyUnlockedSkinsAreOfferedAndTheChoiceIsKept) {
    Open();
    const ItemSelectionPopup& popup = *Fighters().FighterDisplay->SkinSelectionPopup;
    Gamepad->Trigger(UISecondarySubmit);
    EXPECT_EQ(popup.ItemList->Items.size(), 1U);
    Gamepad->Trigger(UICancel);

    const Gameplay::SkinSetting* crowned = Configuration().TopDebtSkin;
    Progress().UnlockItem(crowned, true);
    // Cancel comes first, while the default skin is still in place; after the other ending the
    // crowned skin would be kept already and a cancel would prove nothing.
    for (const auto& [ending, expected] :
         {std::pair(UICancel, crowned->Fighter->DefaultSkin), {UISecondarySubmit, crowned}}) {
        Gamepad->Trigger(UISecondarySubmit);
        ChooseByGamepad(popup, 1, ending);
        EXPECT_EQ(Progress().GetDefaultSkin(crowned->Fighter), expected);
    }
    Gamepad->Trigger(UISubmit);
    EXPECT_EQ(RunSettings().Skin, crowned);
}

TEST_F(RunSetup, TheDebtStopsAtWhatIsOpenAndIsRemembered) {
    Progress().UnlockedDifficultyLevel = 5;
    Open();
    Gamepad->Trigger(UISubmit);
    const DebtLevelChooser& chooser = *Debt().DebtLevelChooser;
    // The steps build on each other: left at 0 stays at 0, the secondary button jumps to 5, right
    // stops at that open limit, and left goes to 4.
    for (const auto& [action, level] :
         {std::pair(UILeftButton, 0), {SecondaryRightButton, 5}, {UIRightButton, 5}, {UILeftButton, 4}}) {
        Gamepad->Trigger(action);
        EXPECT_EQ(chooser.SelectedDebtLevel, level);
    }
    EXPECT_EQ(Fighters().CharacterInfoPanel->ActivePanel(), ECharacterInfoPanel::Deck) << "the screen below heard it";
    // Leaves the debt screen and comes back, so the 4 read below is the remembered level.
    Gamepad->Trigger(UICancel);
    Gamepad->Trigger(UISubmit);
    Gamepad->Trigger(UISubmit);
    EXPECT_EQ(RunSettings().DifficultyLevel, 4);
    EXPECT_TRUE(Paws().LockedOverlay->IsActiveInHierarchy());
}

TEST_F(RunSetup, PawsGoIntoTheRunInSlotOrderWithRepeatsAndWithoutGaps) {
    WinWith(2);
    Open();
    Gamepad->Trigger(UISubmit);
    Gamepad->Trigger(UISubmit);
    const auto choose = [this](int cell, Platforms::InputActionIds ending) {
        Gamepad->Trigger(UISubmit);
        ChooseByGamepad(*Paws().ItemSelectionPopup, cell, ending);
    };
    // Slot 1 takes cell 2 and keeps it after the cancelled pick of cell 1. Slot 2 takes cell 1 and
    // is emptied again by cell 0. Slot 3 takes cell 2 as well. That leaves the second fighter's
    // paw, nothing, and the same paw, which the run gets as two entries without a gap.
    choose(2, UISecondarySubmit);
    choose(1, UICancel);
    Gamepad->Step({1, 0});
    choose(1, UISecondarySubmit);
    choose(0, UISecondarySubmit);
    Gamepad->Step({1, 0});
    choose(2, UISecondarySubmit);
    Gamepad->Press(Paws().StartButton);
    const Gameplay::PickupItemSetting* paw = Configuration().Fighters.at(1)->RewardPaw;
    EXPECT_THAT(RunSettings().LuckyPaws, ElementsAre(paw, paw));
    EXPECT_EQ(Gameplay::Game::Instance->Data->SaveSlot, 2);
}

TEST_F(RunSetup, AChosenItemsDetailsShowWhatItWouldBecome) {
    WinWith(2);
    Open();
    Gamepad->Trigger(UISubmit);
    Gamepad->Trigger(UISubmit);
    ItemSelectionButton& slot = *Paws().LuckyPawSlots.at(0);
    slot.Init(Paws().ItemSelectionPopup.Get(), {},
              Playtest::Named<Gameplay::PickupItemSetting>("tin_sword").GenerateData());
    Box.RunFrames(2);
    Gamepad->Trigger(ShowItemDetails);
    const ItemDetailPopup& details = *Platforms::Runtime::Instance->ItemDetails;
    ASSERT_TRUE(details.IsShown());
    EXPECT_TRUE(details.UpgradedDisplay->Owner().IsActiveSelf());
}

TEST_F(RunSetup, TheKeyboardAloneSetsUpARun) {
    WinWith(2);
    const auto type = [this](std::initializer_list<Platforms::InputActionIds> keys) {
        for (const Platforms::InputActionIds key : keys) {
            Mouse->Trigger(key);
        }
    };
    // Goes from the title to the second save slot; the next row picks the second fighter and debt
    // level 1, each one step right of where the screen starts.
    type({UISubmit, UIRightButton, UISubmit});
    type({UIRightButton, UISubmit, UIRightButton, UISubmit});
    // Opens the first paw slot, moves from cell 0 to cell 1, the first fighter's paw, and
    // confirms; the row after it goes down to the start button.
    type({UISubmit, UIRightButton, UISubmit, UISecondarySubmit});
    type({UIDownButton, UISubmit});
    ASSERT_TRUE(Gameplay::Game::Instance);
    EXPECT_EQ(RunSettings().SaveSlot, 2);
    EXPECT_EQ(RunSettings().Fighter, Configuration().Fighters.at(1));
    EXPECT_EQ(RunSettings().DifficultyLevel, 1);
    EXPECT_THAT(RunSettings().LuckyPaws, ElementsAre(Configuration().Fighters.at(0)->RewardPaw));
}

TEST_F(RunSetup, ScoresAreListedByGenerationAndLevelAndNotLeftForTheNextFighter) {
    const std::string paw = Fighter("fox").RewardPaw->PersistentId;
    // Seven records become five rows, ordered by the first number, then the second, then the
    // floor, each from high to low: 3/15 floor 7, 3/15 floor 2, 3/1 floor 8, 2/2 floor 5, 0/0
    // floor 9. The two that begin with 1 get no row.
    Progress().FloorRecords = {
        {"badger",
         false,
         {{1, 0, 4}, {3, 15, 7, {paw, "gone"}}, {2, 2, 5}, {0, 0, 9}, {3, 1, 8}, {3, 15, 2}, {1, 0, 6}}}};
    Open();
    Click(*Fighters().CharacterInfoPanel->HighscoreToggle);
    EXPECT_THAT(ListedScores(), ElementsAre("Debt 15, Floor 7", "Debt 15, Floor 2", "Debt 1, Floor 8",
                                            "Very hard, Floor 5", "Beta, Floor 9"));
    const auto places = Fighters().Owner().GetAllInChildren<HighscorePawItem>();
    ASSERT_EQ(places.size(), 12U);
    EXPECT_EQ(places[0]->Icon->Sprite(), Fighter("fox").RewardPaw->Image);
    // The id "gone" belongs to no item, so its place shows the empty paw instead.
    EXPECT_EQ(places[1]->Icon->Sprite(), places[1]->EmptyPaw);

    Click(*Fighters().CharacterList->Items.at(1));
    EXPECT_THAT(ListedScores(), testing::IsEmpty());
    EXPECT_TRUE(Fighters().CharacterInfoPanel->HighscoreDisplay->NoRunDisplay->IsActiveInHierarchy());
}

TEST_F(RunSetup, TheScoresScrollOnTheirOwnStickAndKeysWhileTheLeftStickKeepsToTheTiles) {
    // Twelve equal records make the list long enough to need its scrollbar.
    Progress().FloorRecords = {{"badger", false, std::vector<Platforms::DifficultyLevelHighscore>(12, {3, 4, 6})}};
    Open();
    Click(*Fighters().CharacterInfoPanel->HighscoreToggle);
    Engine::Scrollbar& scrollbar = *Fighters().CharacterInfoPanel->HighscoreDisplay->Scrollbar;
    ASSERT_TRUE(scrollbar.IsActiveAndEnabled());
    // Halfway, so that a move either way would show.
    scrollbar.SetValue(0.5f);
    const DynamicItemListElement* badger = Fighters().CharacterList->SelectedItem;
    // Holds an input for six frames, lets it go and returns how far the bar moved. The release
    // belongs to the helper, so that no input is still held at the next check.
    const auto hold = [this, &scrollbar](const std::function<void(float)>& push, float direction) {
        const float before = scrollbar.Value();
        push(direction);
        Box.RunFrames(6);
        push(0.0f);
        Box.RunFrames(2);
        return scrollbar.Value() - before;
    };
    // Six frames at the default speed 3 move the bar by 6 / 60 s * 3 * 2 handle sizes.
    const float step = 0.6f * scrollbar.Size();
    // From the middle, a step under 0.5 cannot reach an end of the bar, which would cut the move
    // short.
    ASSERT_LT(step, 0.5f);

    const auto key = [](Engine::EKey key) {
        return [key](float value) { Engine::InputFeed::SetKey(key, value != 0.0f); };
    };
    EXPECT_NEAR(hold(key(Engine::EKey::PageDown), 1.0f), -step, 1e-4f);
    EXPECT_NEAR(hold(key(Engine::EKey::UpArrow), 1.0f), 0.0f, 1e-6f) << "the tiles' key";
    // Brings the bar back to the middle, so the stick checks start from 0.5 as well.
    EXPECT_NEAR(hold(key(Engine::EKey::PageUp), 1.0f), step, 1e-4f);
    EXPECT_FALSE(Fighters().CharacterList->UsePrimaryNavigationInputOnly);

    const int gamepad = Engine::InputFeed::ConnectGamepad();
    // The tap puts the gamepad in use before the sticks are tried: the tile list's flag reads
    // false after the keys and true after the sticks.
    Engine::InputFeed::TapGamepadButton(gamepad, Engine::EGamepadElement::LeftStick);
    Box.RunFrames(3);
    const auto stick = [gamepad](Engine::EGamepadElement element) {
        return [gamepad, element](float value) { Engine::InputFeed::SetGamepadElement(gamepad, element, value); };
    };
    EXPECT_NEAR(hold(stick(Engine::EGamepadElement::RightStickY), -1.0f), -step, 1e-4f);
    EXPECT_NEAR(hold(stick(Engine::EGamepadElement::LeftStickY), 1.0f), 0.0f, 1e-6f) << "the tiles' stick";
    EXPECT_NEAR(hold(stick(Engine::EGamepadElement::RightStickY), 1.0f), step, 1e-4f);
    EXPECT_TRUE(Fighters().CharacterList->UsePrimaryNavigationInputOnly);
    EXPECT_EQ(Fighters().CharacterList->SelectedItem, badger);
}

TEST_F(RunSetup, EveryFightersTextsFitInBothLanguages) {
    for (const Gameplay::FighterSetting* fighter : Configuration().Fighters) {
        Progress().UnlockItem(fighter, true);
    }
    ForEachLanguage([this] {
        // Opening inside the loop fills the screen anew in the language just set. The unlocks
        // above come first, so that each tile shows an unlocked fighter's texts.
        Open();
        for (DynamicItemListElement* tile : Fighters().CharacterList->Items) {
            Fighters().CharacterList->SetSelectedItem(tile);
            ExpectTextsToFit();
        }
    });
}

}  // namespace
}  // namespace UI
