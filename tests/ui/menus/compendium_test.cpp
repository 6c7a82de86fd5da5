/*
 * Checks the compendium as a player meets it: where the stickers lie, which categories and pages
 * come up, what an enemy's card shows and where the buttons lead. The fixture opens the screen
 * from the title before each test body, and its helpers walk the pages of whichever category is
 * open at that moment. Progress such as encounters and shiny skins is set directly; the tests then
 * move the selection or reopen the screen to see its effect.
 */
#include <set>

#include "engine/core/time.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "gameplay/enemies/enemy_setting.h"
#include "gameplay/items/pickup_item_setting.h"
#include "gameplay/map/map_types.h"
#include "gameplay/run/game.h"
#include "playtest/bot/top_layer.h"
#include "support/title_fixture.h"
#include "ui/menus/compendium/big_enemy_display.h"
#include "ui/menus/compendium/compendium_screen.h"
#include "ui/menus/compendium/sticker_item.h"
#include "ui/menus/compendium/sticker_list.h"
#include "ui/menus/pause_screen.h"
#include "ui/popups/shared_popups.h"
#include "ui/view/animated_character.h"

namespace UI {
namespace {

using enum Platforms::InputActionIds;

/// Takes a fighter's paw away for one test; the content is shared by all of them.
class WithoutPaw {
public:
    explicit WithoutPaw(const Gameplay::FighterSetting& fighter)
        : Paw(fighter.RewardPaw), _fighter(const_cast<Gameplay::FighterSetting&>(fighter)) {
        // Paw already holds its copy, since it is declared before _fighter and is initialised
        // first. The destructor needs that copy to put the paw back for the tests that follow.
        _fighter.RewardPaw = nullptr;
    }
    ~WithoutPaw() { _fighter.RewardPaw = Paw; }
    WithoutPaw(const WithoutPaw&) = delete;
    WithoutPaw& operator=(const WithoutPaw&) = delete;

    const Gameplay::PickupItemSetting* const Paw;

private:
    Gameplay::FighterSetting& _fighter;
};

class Compendium : public TitleFixture {
protected:
    Compendium() { Gamepad->Trigger(ShowCompendium); }

    static CompendiumScreen& Screen() { return *Title().CompendiumScreen; }
    static StickerList& Album() { return *Screen().StickerList; }

    /// Turns to each page of the open category.
    static void ForEachSticker(const std::function<void(const std::shared_ptr<Sticker>&)>& visit) {
        for (int page = 0; page < Album().PageCount(); ++page) {
            Album().ShowPage(page);
            std::ranges::for_each(Album().GetCurrentStickers(), visit);
        }
    }

    // Two stickers for one object would collapse into one entry and make the map too small. A
    // rectangle overlaps itself, so a count of 1 means that no other sticker on the same page
    // touches it.
    static auto Layout() {
        std::map<const Gameplay::PersistentAsset*, std::pair<Engine::Rect, float>> layout;
        ForEachSticker([&layout](const std::shared_ptr<Sticker>& sticker) {
            layout[sticker->RelatedObject] = {sticker->PlacementRect, sticker->Rotation};
            EXPECT_EQ(std::ranges::count_if(
                          Album().GetCurrentStickers(),
                          [&](const auto& other) { return other->PlacementRect.Overlaps(sticker->PlacementRect); }),
                      1);
        });
        return layout;
    }
};

TEST_F(Compendium, EveryEnemyHasAPlaceOfItsOwnThatIsTheSameAtEachVisit) {
    const auto first = Layout();
    EXPECT_EQ(std::ssize(first),
              std::ranges::count_if(Configuration().Enemies, &Gameplay::EnemySetting::ShowInCompendium));
    // There are five categories, so five turns come back to the enemies, and to page one although
    // Layout() had left the album on its last page.
    for (int i = 0; i < 5; ++i) {
        Gamepad->Trigger(ToggleCompendiumCategories);
    }
    EXPECT_EQ(Screen().SelectedCategory(), ECompendiumCategory::Enemies);
    EXPECT_THAT(Album().PageLabel->Text(), testing::StartsWith("1/"));
    EXPECT_FALSE(Album().PreviousPageButton->IsActiveAndEnabled());
    EXPECT_EQ(Layout(), first);
    // Layout() in the line above has just turned to the last page again, which is why there is no
    // next one.
    EXPECT_FALSE(Album().NextPageButton->IsActiveAndEnabled());
}

TEST_F(Compendium, AStickerTooLargeToShareOrToFitLiesAloneInTheMiddle) {
    const Engine::Sprite* picture = &Playtest::Named<Engine::Sprite>("fighters/badger_face");
    // At this scale 100 * height * scale equals the height of the page: a page 800 high and a
    // picture 2 high give 800 / 200 = 4. The loop tries a hair less, which fits but leaves no room
    // to share, and twice as much, which cannot fit.
    const float pageFilling = Album().ItemParent->Size().y / (100.0f * picture->Size().y);
    for (const float scale : {0.9999f * pageFilling, 2.0f * pageFilling}) {
        Album().Scale = scale;
        Album().Spacing = 0.0f;
        // The default sticker between the two big ones gets no page of its own, hence two pages
        // and not three.
        Album().Init({std::make_shared<Sticker>(Sticker{picture, &Fighter("fox")}), std::make_shared<Sticker>(),
                      std::make_shared<Sticker>(Sticker{picture, &Fighter("otter")})},
                     1);
        ASSERT_EQ(Album().PageCount(), 2);
        Album().ShowPage(1);
        EXPECT_EQ(Album().GetCurrentStickers().at(0)->PlacementRect.Center(), Engine::Vec2(0.0f));
    }
}

TEST_F(Compendium, ThePawPagesPassOverAFighterWithoutAPaw) {
    // The object needs a name: an unnamed one would die at the end of this line and give the paw
    // back before the pages are read.
    const WithoutPaw otter(Fighter("otter"));
    for (int i = 0; i < 4; ++i) {
        Gamepad->Trigger(ToggleCompendiumCategories);
    }
    ASSERT_EQ(Screen().SelectedCategory(), ECompendiumCategory::Paws);
    std::set<const Gameplay::PersistentAsset*> paws;
    ForEachSticker([&paws](const std::shared_ptr<Sticker>& sticker) { paws.insert(sticker->RelatedObject); });
    EXPECT_EQ(paws.size(), Configuration().Fighters.size() - 1);
    EXPECT_FALSE(paws.contains(otter.Paw) || paws.contains(nullptr));
}

TEST_F(Compendium, OnlyAnEnemyThatWasMetHasACardAndItsDetailsCloseAlone) {
    EXPECT_FALSE(Screen().EnemyDisplay->IsActiveAndEnabled());
    for (const Gameplay::EnemySetting* enemy : Configuration().Enemies) {
        Progress().IncreaseEncounterCount(enemy);
    }
    const Gameplay::PersistentAsset* first = Album().SelectedSticker->RelatedObject;
    Gamepad->Step({-1, 0});
    ASSERT_TRUE(Screen().EnemyDisplay->IsActiveAndEnabled());
    const Gameplay::EnemySetting* shown = Screen().EnemyDisplay->Enemy;
    EXPECT_NE(shown, first);

    Gamepad->Trigger(ShowItemDetails);
    EXPECT_TRUE(AreItemDetailsShown());
    Gamepad->Trigger(UICancel);
    EXPECT_TRUE(Screen().IsShown() && !AreItemDetailsShown());
    EXPECT_EQ(Engine::EventSystem::Selected()->Get<StickerItem>()->Sticker->RelatedObject, shown);
}

TEST_F(Compendium, OnlyTheShinyFigureOfACardShinesAndItsBandSweepsWhilePaused) {
    const auto& enemies = Configuration().Enemies;
    const auto enemy = std::ranges::find_if(enemies, &Gameplay::EnemySetting::HasShinySkin);
    ASSERT_NE(enemy, enemies.end());
    Progress().IncreaseEncounterCount(*enemy);
    Progress().UnlockShiny(*enemy);
    // The screen was already open when the progress changed, so it is closed and opened again to
    // start from the new state.
    Gamepad->Trigger(UICancel);
    Gamepad->Trigger(ShowCompendium);
    for (int page = 0; page < Album().PageCount(); ++page) {
        Album().ShowPage(page);
        const auto& stickers = Album().GetCurrentStickers();
        if (const auto found = std::ranges::find(stickers, *enemy, &Sticker::RelatedObject); found != stickers.end()) {
            Album().SelectSticker(*found);
            break;
        }
    }
    Box.RunFrames(2);
    const BigEnemyDisplay& card = *Screen().EnemyDisplay;
    ASSERT_TRUE(card.ShinyImage->IsActiveAndEnabled());
    // Both are references, so Timer below is read live and not from a copy made before the frames
    // ran.
    const Engine::Material& plain = card.Image->Owner().Get<Engine::Image>()->Material;
    const Engine::Material& shiny = card.ShinyImage->Owner().Get<Engine::Image>()->Material;
    EXPECT_EQ(plain.ShineLerp, 0.0f);
    EXPECT_EQ(shiny.ShineLerp, 1.0f);

    // With game time stopped, only a timer fed by real time can advance by a second. The tolerance
    // of 0.02 leaves room for one frame of 1/60 s, about 0.017. Only EXPECTs stand before the
    // reset of the scale, so a failed check does not skip it.
    Engine::Time::SetScale(0.0f);
    const float before = shiny.Timer;
    Box.RunSeconds(1.0);
    EXPECT_NEAR(shiny.Timer - before, 1.0f, 0.02f);
    EXPECT_NEAR(shiny.Timer, static_cast<float>(Engine::Time::RealNow()), 0.02f);
    Engine::Time::SetScale(1.0f);
}

TEST_F(Compendium, InAFightItsButtonsOpenNothingUnderThePauseScreen) {
    const Gameplay::Game& game = Playtest::StartRun(Box);
    Playtest::EnterRoom(Box, Gameplay::EMapTileType::Fight);
    Box.RunSeconds(5.0);
    Gamepad->Trigger(OpenPauseMenu);
    Gamepad->Press(game.PauseScreen->CompendiumButton);
    for (const Platforms::InputActionIds action : {ToggleCompendiumCategories, ShowItemOverlay, OpenBackpack}) {
        Gamepad->Trigger(action);
        EXPECT_TRUE(Playtest::IsOnTop<CompendiumScreen>());
    }
    EXPECT_EQ(game.PauseScreen->Compendium->SelectedCategory(), ECompendiumCategory::Items);
    Gamepad->Trigger(UICancel);
    EXPECT_TRUE(Playtest::IsOnTop<PauseScreen>());
}

TEST_F(Compendium, EveryCardCanBeReadOutsideARunInBothLanguages) {
    ForEachLanguage([this] {
        for (int category = 0; category < 5; ++category) {
            ForEachSticker([this](const std::shared_ptr<Sticker>& sticker) {
                // Recorded before the selection, as an enemy never met would show no card to
                // measure.
                Progress().IncreaseEncounterCount(sticker->RelatedObject);
                Album().SelectSticker(sticker);
                ExpectTextsToFit();
            });
            // Five turns bring the album back to the category it started with, so the second
            // language walks the same five.
            Gamepad->Trigger(ToggleCompendiumCategories);
        }
    });
}

}  // namespace
}  // namespace UI
