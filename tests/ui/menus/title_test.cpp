/*
 * Drives the title scene as a player would, by mouse and gamepad, and checks its news, promotion,
 * welcome and save slot panels. Tests about slots first play and save a run, then open the title
 * afresh so that the slot displays find that save. Platform events are raised by hand to stand for
 * news arriving or a slot changing elsewhere.
 */
#include "engine/app/application.h"
#include "engine/ui/label.h"
#include "gameplay/run/game.h"
#include "mobile/services/support_components.h"
#include "platforms/handlers/platform_handler.h"
#include "support/title_fixture.h"
#include "ui/menus/saves/save_information_display.h"
#include "ui/menus/saves/save_slot_display.h"
#include "ui/menus/saves/select_save_slot_screen.h"
#include "ui/menus/setup/character_selection_screen.h"
#include "ui/menus/title/news_panels.h"
#include "ui/menus/title/welcome_popup.h"

namespace UI {
namespace {

using enum Platforms::InputActionIds;
using Platforms::NewsSystem;
using Platforms::Runtime;

class TitleScreen : public TitleFixture {
protected:
    // Stores the item before raising the event, so a listener that reads the static field sees the
    // same item as one that uses the argument.
    static void Publish(const std::string& link) {
        NewsSystem::ActiveNewsItem =
            std::make_shared<Platforms::NewsItem>(Platforms::NewsItem{.ID = 4, .ButtonUri = link});
        NewsSystem::OnActiveNewsItemChanged.Raise(NewsSystem::ActiveNewsItem);
    }

    // The run is started with 3, which the slot later shows as "Debt 3", and it fills the first
    // slot. The title must be opened before the screen is fetched, since the reference belongs to
    // that scene.
    SelectSaveSlotScreen& SlotsAfterSavingARun() {
        Playtest::StartRun(Box, "fox", 3).SaveGame();
        Box.OpenScene("StartScene");
        return *Title().SaveSlotScreen;
    }
};

TEST_F(TitleScreen, OpensOnlyWebLinksAndOffersNoButtonWithoutAnAddress) {
    std::vector<std::string> opened;
    Engine::Object listener;
    Engine::Application::OnUrlOpened.Subscribe(&listener, [&opened](const std::string& url) { opened.push_back(url); });
    // One link has a scheme that must be refused, one is a web address and one is empty; a click
    // follows each, yet a single address may be recorded.
    for (const char* link : {"file:///etc/passwd", "https://example.org/news", ""}) {
        Publish(link);
        Box.RunFrames();
        Click(*Title().NewsPanel->NewsButton);
    }
    EXPECT_THAT(opened, testing::ElementsAre("https://example.org/news"));
    EXPECT_FALSE(Title().DiscordButton->IsActiveAndEnabled() || Title().MobileButton->IsActiveAndEnabled());
}

TEST_F(TitleScreen, ClosingTheNewsByGamepadNeedsItsFocusAndHandsThatBack) {
    Publish("");
    // The panel does not hold the focus yet, so this cancel must leave it open; the step to the
    // right gives it the focus.
    Gamepad->Trigger(UICancel);
    ASSERT_TRUE(Title().NewsPanel->IsActiveAndEnabled());
    Gamepad->Step({1, 0});
    Gamepad->Trigger(UICancel);
    EXPECT_FALSE(Title().NewsPanel->IsActiveAndEnabled());
    EXPECT_TRUE(Title().StartGameButton->Selected);
}

TEST_F(TitleScreen, AClosedPromotionAndTheWelcomeNeverComeBack) {
    const auto promo = std::make_shared<Platforms::PromoItem>(Platforms::PromoItem{.ID = 9});
    Title().PromoPanel->Init(promo);
    Box.RunFrames();
    Click(*Title().PromoPanel->CloseButton);
    Title().PromoPanel->Init(promo);
    EXPECT_FALSE(Title().PromoPanel->IsActiveAndEnabled());

    for (const bool isShown : {true, false}) {
        Title().WelcomePopup->Show(true);
        EXPECT_EQ(Title().WelcomePopup->IsShown(), isShown);
    }
}

TEST_F(TitleScreen, AGamepadDeletesOnlyTheFocusedSlotAndAtOnce) {
    const SelectSaveSlotScreen& screen = SlotsAfterSavingARun();
    Gamepad->Press(Title().StartGameButton);
    const SaveSlotDisplay& saved = *screen.Slots().front();
    EXPECT_EQ(saved.SaveInfoDisplay->DescriptionLabel->Text(), "Floor 1\nDebt 3");

    Gamepad->Step({1, 0});
    // The focus has moved off the slot, so deleting must do nothing until the step back.
    Gamepad->Trigger(UIDeleteElement);
    EXPECT_FALSE(saved.IsEmpty() || saved.DeleteButton->IsActiveAndEnabled());
    Gamepad->Step({-1, 0});
    Gamepad->Trigger(UIDeleteElement);
    EXPECT_TRUE(saved.IsEmpty());
    EXPECT_FALSE(Runtime::PlatformHandler->HasSave(1));
}

TEST_F(TitleScreen, ASlotUpdatedFromAfarDoesNotDisturbTheRunBeingSetUp) {
    const SelectSaveSlotScreen& screen = SlotsAfterSavingARun();
    Click(*Title().StartGameButton);
    Click(*screen.Slots().at(2));
    // Index 2 is save slot 3, so none of these updates concerns the slot being set up.
    for (const int slot : {0, 1, 4}) {
        Runtime::PlatformHandler->OnSaveSlotRemotelyUpdated.Raise(slot);
    }
    EXPECT_EQ(RunSettings().SaveSlot, 3);

    Mouse->Trigger(UICancel);
    EXPECT_FALSE(Title().CharacterSelectionScreen->IsShown() || Runtime::ActiveSaveSettings);
    EXPECT_TRUE(screen.IsShown()) << "one press closed two screens";
}

TEST_F(TitleScreen, TheVersionInTheCornerIsWrittenByItsOwnLabel) {
    const auto* display = Engine::FindFirst<Mobile::ApplicationVersionDisplay>();
    ASSERT_NE(display, nullptr);
    const Engine::Label* label = display->Owner().Get<Engine::Label>();
    EXPECT_EQ(label, Title().VersionNumberLabel.Get());
    EXPECT_EQ(label->Text(), "v" + Engine::Application::Version());
}

TEST_F(TitleScreen, ADamagedSaveIsOfferedAsAnEmptySlot) {
    const SelectSaveSlotScreen& screen = SlotsAfterSavingARun();
    for (const auto& file : std::filesystem::recursive_directory_iterator(Engine::Application::DataFolder())) {
        // Files ending in .json stay whole; the others are cut to half their size, which leaves a
        // save that exists but cannot be read.
        if (file.is_regular_file() && file.path().extension() != ".json") {
            std::filesystem::resize_file(file, file.file_size() / 2);
        }
    }
    // Exactly one error may be reported for the damaged save.
    ExpectedErrors = testing::SizeIs(1);
    Click(*Title().StartGameButton);
    EXPECT_TRUE(screen.Slots().front()->IsEmpty());
}

}  // namespace
}  // namespace UI
