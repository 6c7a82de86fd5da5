/*
 * Runs the cloud services behind the title scene against a folder that plays the cloud, with
 * several phones signing in by turns. Uploads of the same slot from two phones give a conflict,
 * which waits until the save slot screen is shown and is then settled by taps on the cards.
 * Helpers make runs that differ by seed, so the seed left in a slot tells which run won. Progress
 * sync and the back key are tested on the same scene. OpenTitle has to come before Slots, Tap and
 * IsAsking, which look into the scene it spawns.
 */
#include "engine/core/files.h"
#include "engine/input/input_feed.h"
#include "engine/ui/rect_transform.h"
#include "gameplay/fighters/fighter_setting.h"
#include "gameplay/items/pickup_item_setting.h"
#include "gameplay/run/game.h"
#include "mobile/services/cloud/folder_game_services.h"
#include "mobile/services/cloud/mobile_save_game_conflict_resolver.h"
#include "mobile/services/cloud_test.h"
#include "platforms/save_settings.h"
#include "ui/menus/saves/select_save_slot_screen.h"
#include "ui/menus/title/start_menu.h"

namespace Mobile {
namespace {

using Engine::InputFeed;
using Gameplay::GameData;
using Platforms::Runtime;

class TitleServicesTest : public CloudTest {
protected:
    void OpenTitle() {
        _services = Spawn("{Template: scenes/phone_title}").Find("Services");
        RunSeconds(0.5);
    }

    static UI::SelectSaveSlotScreen& Slots() { return *Engine::FindFirst<UI::StartMenu>()->SaveSlotScreen; }

    void Tap(const char* name) const {
        // The touch goes through the input feed at the control's place on the screen, instead of
        // calling its handler.
        InputFeed::TapScreen(_services->FindDescendant(name)->Get<Engine::RectTransform>()->ScreenRect().Center());
        RunSeconds(0.5);
    }

    bool IsAsking() const {
        // The wait gives the question time to open or close before it is looked for.
        RunSeconds(0.5);
        return _services->FindDescendant("ApplyButton")->IsActiveInHierarchy();
    }

    /// Its seed tells it from the others.
    static std::shared_ptr<GameData> NewRun(int slot, int seed) {
        Runtime::ActiveSaveSettings = std::make_shared<Platforms::SaveSettings>();
        Platforms::SaveSettings& choices = *Runtime::ActiveSaveSettings;
        choices.SaveSlot = slot;
        choices.Fighter = Configuration().FirstPlaythroughFighter;
        choices.Deck = choices.Fighter->StartConfiguration;
        choices.Skin = choices.Fighter->DefaultSkin;
        auto& game = Engine::SceneObject::Create("Game").Add<Gameplay::Game>();
        game.SetEnabled(false);
        const auto run = game.Data = std::make_shared<GameData>();
        Engine::Random random(seed);
        run->InitFreshGame(random);
        // Set after InitFreshGame, so the seed asked for holds whatever that call left there.
        run->Seed = seed;
        // The shared pointer in run keeps the data alive after its Game object is gone.
        Engine::Destroy(game.Owner());
        RunFrames();
        return run;
    }

    static void Upload(const std::shared_ptr<GameData>& run) {
        Service().WriteRunGame(run);
        // The write is only started above; these frames let the service finish it.
        RunFrames(kServiceFrames);
    }

    static void Download(int slot) {
        Service().ReadRunGame(slot);
        RunFrames(kServiceFrames);
    }

    static int SeedIn(int slot) {
        GameData run;
        // Reads the phone's own save, not the cloud's, so a test sees what the player would
        // continue with.
        Phone().LoadGame(slot, run);
        return run.Seed;
    }

private:
    Engine::Ref<Engine::SceneObject> _services;
};

TEST_F(TitleServicesTest, ThePlayerSettlesARunConflictOnTheSaveSlotScreenForAllPhones) {
    SignInOn("a");
    Upload(NewRun(2, 11));
    SignInOn("b");
    // Phone b writes slot 2 without having seen the run of phone a, so seeds 11 and 22 now compete
    // for it.
    Upload(NewRun(2, 22));
    OpenTitle();
    // The conflict is found here, but no question appears until the save slot screen is shown.
    Download(2);
    EXPECT_FALSE(IsAsking());
    Service().DeleteRunData(2);  // Skipped: the slot is busy.

    Slots().Show(true);
    ASSERT_TRUE(IsAsking());
    Tap("ApplyButton");
    ASSERT_TRUE(IsAsking()) << "nothing is chosen yet";
    Tap("CloudCard");
    // The later card replaces the earlier choice, so the run of this phone wins, seed 22.
    Tap("DeviceCard");
    Tap("ApplyButton");
    EXPECT_FALSE(IsAsking());
    EXPECT_EQ(SeedIn(2), 22);

    // A third phone, which took no part in the conflict, must simply receive the settled run.
    SignInOn("c");
    Download(2);
    EXPECT_EQ(SeedIn(2), 22);
}

TEST_F(TitleServicesTest, ConflictsQueueAndAChoiceIsRememberedUntilTheGameIsLeft) {
    PickUpPhone("a");
    // Seeds equal the position counted from one, so ask(1, 3) offers seed 1 as the local run and
    // seed 3 as the cloud's.
    const std::vector runs{NewRun(1, 1), NewRun(1, 2), NewRun(1, 3)};
    OpenTitle();
    Slots().Show(true);
    std::vector<int> kept;
    const auto ask = [&](int local, int cloud) {
        // A null run, meaning no decision, is noted as 0.
        MobileSaveGameConflictResolver::RequestConflictResolve(
            {runs[local - 1], runs[cloud - 1], {}, {}, [&](GameData* run) { kept.push_back(run ? run->Seed : 0); }});
    };
    ask(1, 2);
    // The same pair again: the first answer serves this request too, so three requests need only
    // two rounds of taps and give 2, 2 and 3.
    ask(1, 2);
    ask(1, 3);
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(IsAsking());
        Tap("CloudCard");
        Tap("ApplyButton");
    }
    EXPECT_FALSE(IsAsking());

    // Leaving the game forgets the choices, so the pair 1 and 2 is asked about anew.
    Engine::Application::SetFocused(false);
    Engine::Application::SetFocused(true);
    ask(1, 2);
    EXPECT_TRUE(IsAsking());
    // Quitting with the question still open answers it with null, which is the final 0.
    Quit();
    EXPECT_THAT(kept, testing::ElementsAre(2, 2, 3, 0));
}

TEST_F(TitleServicesTest, AConflictWithAnUnreadableRunLeavesItsSlotFree) {
    // A second service on the same cloud folder, but with its own local folder, acts as another
    // phone.
    FolderGameServices other(CloudFolder(), ScratchFolder() / "other");
    other.SignIn(true, [](bool) {});
    Snapshot unreadable;
    unreadable.Data = Engine::ToBytes("not a run");
    other.Commit("Run_Save1", unreadable, [](ESnapshotStatus) {});
    // Lets the service carry out the commit before phone a signs in.
    other.Update();
    SignInOn("a");
    Upload(NewRun(1, 1));
    // The second round shows that the failed conflict did not leave the slot busy: the download
    // runs and fails in the same way again.
    for (int attempt = 0; attempt < 2; ++attempt) {
        Download(1);
        EXPECT_THAT(TakeErrors(), testing::Contains("Failed to resolve conflict: og or cloud is null"));
    }
}

TEST_F(TitleServicesTest, OpeningTheTitleSyncsTheProgressAndHandsOutItsRewards) {
    SignInOn("a");
    const Gameplay::FighterSetting* fighter = Configuration().FirstPlaythroughFighter;
    // One floor past EndFloor makes this a completed run.
    Progress().RegisterRun(fighter, Configuration().EndFloor + 1, 0, {});
    OpenTitle();

    SignInOn("b");
    // Phone b starts without the progress; only opening the title brings it over.
    EXPECT_FALSE(Progress().HasCompletedARun());
    OpenTitle();
    RunSeconds(0.5);
    EXPECT_EQ(Progress().UnlockedDifficultyLevel, 1);
    EXPECT_FALSE(fighter->RewardPaw->IsLocked());
}

TEST_F(TitleServicesTest, TheBackKeyClosesAScreenAndOnlyItsNextPressQuits) {
    PickUpPhone("a");
    OpenTitle();
    Slots().Show(true);
    RunSeconds(0.5);
    // The first Escape closes the save slot screen without a quit; the second finds no screen open
    // and asks to quit.
    for (const bool quits : {false, true}) {
        InputFeed::TapKey(Engine::EKey::Escape);
        RunSeconds(0.5);
        EXPECT_FALSE(Slots().IsShown());
        EXPECT_EQ(Engine::Application::IsQuitRequested(), quits);
    }
}

}  // namespace
}  // namespace Mobile
