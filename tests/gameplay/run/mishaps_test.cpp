/*
 * Puts the game through trouble from outside while it saves or plays: being killed, a full disk, a
 * folder that cannot be written, and devices or the window going away. The saving tests write the
 * same mark into the run and the progress, cause the mishap, and read the marks back from disk to
 * learn which state survived. The others let the bot play on afterwards, so that a mishap which
 * stops play makes the test fail.
 */
#include <csignal>
#include <functional>
#include <set>

#include <SDL.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/app/application.h"
#include "engine/app/devices.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "platforms/handlers/platform_handler.h"
#include "platforms/persistency/persistent_progress.h"
#include "platforms/runtime.h"
#include "playtest/bot/bot.h"
#include "support/full_disk.h"
#include "support/scene_test.h"

namespace Gameplay {
namespace {

using Platforms::Runtime;
using ::testing::AnyOf;
using ::testing::ElementsAre;

class Mishaps : public SceneTest {
protected:
    /// Saves the run and the progress, both marked with `mark`.
    static void Save(int mark) {
        TheRun().Seed = mark;
        Runtime::Progress->ProgressData.SlotJackpot = mark;
        TheGame().SaveGame();
        Runtime::Progress->SaveProgress();
    }

    // Loads into a separate object, so the live run is not changed by looking at the disk.
    static int SavedRunMark() {
        GameData loaded;
        Runtime::PlatformHandler->LoadGame(TheRun().SaveSlot, loaded);
        return loaded.Seed;
    }

    // Calling value() throws when no progress can be loaded, so a lost file fails the test.
    static double SavedProgressMark() { return Runtime::PlatformHandler->LoadProgress().value().SlotJackpot; }

    /// Plays on through two rooms while the mishap that `begin` makes lasts.
    void PlayTwoRooms(const std::function<std::shared_ptr<void>()>& begin) {
        int rooms = 0;
        // The address of the counter serves as the key of the subscription. It has to be removed
        // before the counter goes out of scope.
        Game::OnEncounterEnded.Subscribe(&rooms, [&rooms](const GameData&, bool) { ++rooms; });
        {
            // The pointer still runs the right destructor although its type is void, so the mishap
            // ends at the closing brace, after the second room.
            const std::shared_ptr<void> mishap = begin();
            Playtest::Bot(Box).PlayUntil([&rooms] { return rooms == 2; });
        }
        Game::OnEncounterEnded.Unsubscribe(&rooms);
        EXPECT_EQ(rooms, 2);
    }

    /// Has another process save two states in turn, and kills it so long after it has begun.
    static void KillWhileSaving(int microseconds) {
        const pid_t saver = fork();
        ASSERT_GE(saver, 0);
        if (saver == 0) {
            // The child stops itself, and the parent waits for that stop before it sends SIGCONT.
            // The time given is thus counted from the start of saving and not from the fork.
            raise(SIGSTOP);
            // The mark alternates between 1 and 2. The loop has no end of its own; only the
            // SIGKILL stops it.
            for (int mark = 1;; mark = 3 - mark) {
                Save(mark);
            }
        }
        waitpid(saver, nullptr, WUNTRACED);
        kill(saver, SIGCONT);
        usleep(microseconds);
        kill(saver, SIGKILL);
        // Collects the dead child, so that it can no longer write when the files are read.
        waitpid(saver, nullptr, 0);
    }
};

TEST_F(Mishaps, AGameKilledWhileSavingLeavesTheOldStateOrTheNew) {
    constexpr int kKills = 50;
    // There must be a complete state on disk even if the first kill comes before any save is
    // finished.
    Save(1);
    Engine::Random chance(1);
    std::set<int> seen;
    // On a slow disk it takes longer waits before any save is finished.
    for (int kills = 0; kills < kKills || (seen.size() < 2 && kills < 10 * kKills); ++kills) {
        KillWhileSaving(chance.Next(1'000 * (kills + 1)));
        seen.insert(SavedRunMark());
        ASSERT_THAT(SavedProgressMark(), AnyOf(1.0, 2.0));
    }
    // A run that loaded with any other seed would show up here as an extra element.
    EXPECT_THAT(seen, ElementsAre(1, 2));
}

TEST_F(Mishaps, AFullDiskIsLoggedAndPlayGoesOn) {
    Save(7);
    // The disk is filled only when PlayTwoRooms calls the function, after the save marked 7 has
    // been written. That older save must outlast the failed attempts.
    PlayTwoRooms([] { return std::make_shared<FullDisk>(); });
    EXPECT_EQ(SavedRunMark(), 7);
    EXPECT_EQ(SavedProgressMark(), 7.0);
    ExpectedErrors = ::testing::Contains(::testing::HasSubstr("Slot_1.save"));
}

TEST_F(Mishaps, AReadOnlyDataFolderIsLoggedAndPlayGoesOn) {
    Save(7);
    // A trial run of the mishap. The temporary is gone once the condition has been evaluated, and
    // the folder is locked again inside PlayTwoRooms.
    if (!ReadOnlyFolder(Engine::Application::DataFolder()).Holds()) {
        GTEST_SKIP() << "This file system lets the user write into any folder.";
    }
    PlayTwoRooms([] { return std::make_shared<ReadOnlyFolder>(Engine::Application::DataFolder()); });
    EXPECT_EQ(SavedRunMark(), 7);
    EXPECT_EQ(SavedProgressMark(), 7.0);
    ExpectedErrors = ::testing::Contains(::testing::HasSubstr("Slot_1.save"));
}

TEST_F(Mishaps, PullingTheGamepadLosingTheSpeakersAndMinimisingMidFightAreHarmless) {
    using Engine::Input;
    // SDL drops joystick events while the application has no focus unless this is set.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    // A device that plays into nothing, so that there is one to lose.
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    Playtest::EnterRoom(Box, EMapTileType::Fight, {"crab", "shrimp"});
    Box.RunSeconds(2.0);
    Engine::Devices devices;
    // Hands the waiting SDL events to the devices and then lets the fight run for half a second,
    // so each change meets a game in progress.
    const auto pump = [&devices, this] {
        for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
            devices.HandleEvent(event, Engine::Screen::Size());
        }
        Box.RunSeconds(0.5);
    };
    pump();

    // The machine may have gamepads of its own, so the final count is compared with this one and
    // not with zero.
    const size_t gamepads = Input::Gamepads().size();
    const int device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                 SDL_CONTROLLER_BUTTON_MAX, 0);
    pump();
    // SDL finds a joystick by its instance only once it has been opened, which is why the events
    // are pumped first.
    SDL_Joystick* joystick = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(device));
    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTX, SDL_JOYSTICK_AXIS_MAX);
    pump();
    SDL_JoystickDetachVirtual(device);
    pump();
    EXPECT_EQ(Input::Gamepads().size(), gamepads);

    for (const Uint32 change : {SDL_AUDIODEVICEREMOVED, SDL_AUDIODEVICEADDED}) {
        SDL_Event event{};
        event.adevice.type = change;
        SDL_PushEvent(&event);
        pump();
    }

    // No release is ever sent for this key, so only the loss of the window can lift it.
    SDL_Event key{};
    key.key.type = SDL_KEYDOWN;
    key.key.state = SDL_PRESSED;
    key.key.keysym.scancode = SDL_SCANCODE_LEFT;
    key.key.keysym.sym = SDLK_LEFT;
    SDL_PushEvent(&key);
    pump();
    ASSERT_TRUE(Input::KeyHeld(Engine::EKey::LeftArrow));
    for (const Uint8 change : {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_MINIMIZED}) {
        SDL_Event event{};
        event.window.type = SDL_WINDOWEVENT;
        event.window.event = change;
        SDL_PushEvent(&event);
    }
    pump();
    EXPECT_FALSE(Input::KeyHeld(Engine::EKey::LeftArrow)) << "A key let go while the window was away stays down";
    // The size also changes while the window is minimised, and again after it is restored.
    Engine::Screen::SetSize(1024, 768);
    pump();
    for (const Uint8 change : {SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_FOCUS_GAINED}) {
        SDL_Event event{};
        event.window.type = SDL_WINDOWEVENT;
        event.window.event = change;
        SDL_PushEvent(&event);
    }
    Engine::Screen::SetSize(1920, 1080);
    pump();
    EXPECT_TRUE(Engine::Application::HasFocus());

    bool isOver = false;
    Game::OnEncounterEnded.Subscribe(&isOver, [&isOver](const GameData&, bool) { isOver = true; });
    Playtest::Bot(Box).PlayUntil([&isOver] { return isOver; });
    Game::OnEncounterEnded.Unsubscribe(&isOver);
    EXPECT_TRUE(isOver);
    // The hint holds for the whole process, so it is cleared for the tests that follow.
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
}

}  // namespace
}  // namespace Gameplay
