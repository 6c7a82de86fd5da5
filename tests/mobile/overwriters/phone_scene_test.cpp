/*
 * Plays the phone version of the main scene through simulated touches and keys, and checks the
 * claw, the map, the screen buttons, the pachinko and the options. The fixture opens a sandbox
 * with touch input and starts a run in it; most tests then pick a drop mode, enter a fight or room
 * and tap real controls at their place on the screen. Simulated time has to pass between inputs,
 * as taps close together can count as one double tap. Results are read from the game state, the
 * machine or the run's data.
 */
#include <gmock/gmock.h>

#include "engine/input/input_feed.h"
#include "engine/physics/body.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/event_system.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "gameplay/machines/claw_machine/claw_machine.h"
#include "gameplay/machines/claws/claw.h"
#include "gameplay/machines/pachinko/pachinko_machine.h"
#include "gameplay/map/map.h"
#include "gameplay/map/map_data.h"
#include "gameplay/map/map_setting.h"
#include "gameplay/map/room_setting.h"
#include "gameplay/run/game.h"
#include "gameplay/run/game_data.h"
#include "gameplay/run/tool_tip.h"
#include "mobile/game_state/game_state_interpreter.h"
#include "platforms/runtime.h"
#include "platforms/settings/platform_settings.h"
#include "playtest/harness/machine_staging.h"
#include "playtest/harness/staging.h"
#include "ui/items/big_item_display.h"
#include "ui/menus/options/options_menu.h"
#include "ui/menus/options/value_chooser.h"
#include "ui/menus/pause_screen.h"
#include "ui/widgets/buy_button.h"
#include "ui/widgets/exposed_button.h"

namespace Mobile {
namespace {

using Engine::InputFeed;
using Engine::RectOf;
using Engine::Vec2;
using Engine::EventSystem::IsReachable;
using Platforms::ClawTouchInput;
using Platforms::Runtime;

/// A fresh run in the phone's main scene, played by touch.
class PhoneScene : public ::testing::Test {
protected:
    /// Left of the machine, where nothing catches a finger.
    static constexpr Vec2 kBareWall{400.0f, 250.0f};

    // The members outlive this body, so the sandbox can still be asked for errors. Any error
    // logged during a test fails it, even when its own checks passed.
    ~PhoneScene() override { EXPECT_THAT(Box.Errors(), ::testing::IsEmpty()); }

    static GameState State() { return GameStateInterpreter::CurrentGameState(); }
    // Writes the setting directly, without the options menu. Tests call it before the fight or
    // room begins, so that the machine starts out in the chosen mode.
    static void DropBy(ClawTouchInput mode) { Runtime::Settings->ActiveSettings.ClawTouchInput = mode; }
    // The answer holds for the camera and screen size at the time of the call, so take it again
    // after either changes.
    static Vec2 OnScreen(Vec2 world) { return Engine::Camera::Main()->WorldToScreen(world); }

    Gameplay::ClawMachine& StartFight() {
        Gameplay::ClawMachine& machine = Playtest::StartSparring(Box, {"normal"});
        Box.RunSeconds(1.0);
        return machine;
    }
    // The default pause is long enough that the next tap does not pair with this one as a double
    // tap. Pass a shorter one to make a pair.
    void Tap(Vec2 screen, double pause = 0.7) {
        InputFeed::TapScreen(screen);
        Box.RunSeconds(pause);
    }
    void Tap(const Engine::Component& control) { Tap(RectOf(control).ScreenRect().Center()); }
    // The frames after the touch begins let the press be seen at its starting point before the
    // finger moves. Without them the drag would seem to start at its end.
    void Drag(Vec2 from, Vec2 to, double hold) {
        InputFeed::BeginTouch(0, from);
        Box.RunFrames(2);
        InputFeed::MoveTouch(0, to);
        Box.RunSeconds(hold);
        InputFeed::EndTouch(0);
        Box.RunFrames(2);
    }

    Playtest::Sandbox Box{{.Input = Playtest::EInputKind::Touch, .Phone = true}};
    // Must stay below Box, as members are initialised in order and the run is started in that
    // sandbox.
    Gameplay::Game& Game = Playtest::StartRun(Box);
};

// ClawMovementAllowed serves as the sign of a drop throughout these tests: it is true while the
// claw can be steered and false once it has been let go.
TEST_F(PhoneScene, InTapModeOneTapDropsTheClawAndTheButtonIsGone) {
    DropBy(ClawTouchInput::Tap);
    const Gameplay::ClawMachine& machine = StartFight();
    EXPECT_FALSE(IsReachable(machine.DropButton->Owner()));
    Tap(kBareWall);
    EXPECT_FALSE(machine.ClawMovementAllowed());
}

TEST_F(PhoneScene, InDoubleTapModeOnlyTwoQuickTapsDropTheClaw) {
    DropBy(ClawTouchInput::DoubleTap);
    const Gameplay::ClawMachine& machine = StartFight();
    // The first two taps are 0.7 seconds apart and must not pair up. The second and third are 0.2
    // apart, so the third one drops the claw.
    Tap(kBareWall);
    Tap(kBareWall, 0.2);
    EXPECT_TRUE(machine.ClawMovementAllowed());
    Tap(kBareWall);
    EXPECT_FALSE(machine.ClawMovementAllowed());
}

TEST_F(PhoneScene, InButtonModeOnlyTheButtonDropsTheClaw) {
    DropBy(ClawTouchInput::Button);
    const Gameplay::ClawMachine& machine = StartFight();
    // Two taps 0.2 seconds apart would drop the claw in double-tap mode, so this rules out both
    // single and double taps on the wall.
    Tap(kBareWall, 0.2);
    Tap(kBareWall);
    EXPECT_TRUE(machine.ClawMovementAllowed());
    Tap(*machine.DropButton);
    EXPECT_FALSE(machine.ClawMovementAllowed());
}

TEST_F(PhoneScene, ADraggedClawGlidesToWhereItWasLetGoAndASwipeSteersItWithoutDroppingIt) {
    DropBy(ClawTouchInput::Tap);
    const Gameplay::ClawMachine& machine = StartFight();
    const auto claw = [&machine] { return machine.CurrentClaw->Slider->Position(); };
    // The finger lands one unit below the slider, on the claw, and lets go after 0.1 seconds. The
    // claw may still be on its way then, so it gets four more seconds to reach x = 1.5.
    Drag(OnScreen(claw() - Vec2(0.0f, 1.0f)), OnScreen({1.5f, -2.0f}), 0.1);
    Box.RunSeconds(4.0);
    EXPECT_NEAR(claw().x, 1.5f, 0.02f);

    // The fighter's health bar would catch a finger, were the stage not told to let it through.
    const Vec2 healthBar = OnScreen({-6.2f, 1.87f});
    // This swipe starts away from the claw and steers it left from 1.5. In tap mode a release
    // mistaken for a tap would drop the claw, which the last check would catch.
    Drag(healthBar, healthBar - Vec2(200.0f, 0.0f), 0.5);
    EXPECT_LT(claw().x, 0.5f);
    EXPECT_TRUE(machine.ClawMovementAllowed());
}

TEST_F(PhoneScene, ATapOnTheClawWithoutADragLeavesItWhereItIs) {
    DropBy(ClawTouchInput::Button);
    const Gameplay::ClawMachine& machine = StartFight();
    const float start = machine.CurrentClaw->Slider->Position().x;
    ASSERT_GT(std::abs(start), 1.0f) << "a claw that starts in the middle would hide a pull toward it";
    // Touches the same point that the drag test grabs, but without moving. Button mode is used so
    // that the tap cannot drop the claw and hide a sideways shift.
    Tap(OnScreen(machine.CurrentClaw->Slider->Position() - Vec2(0.0f, 1.0f)), 1.0);
    EXPECT_NEAR(machine.CurrentClaw->Slider->Position().x, start, 0.01f);
    EXPECT_TRUE(machine.ClawMovementAllowed());
}

TEST_F(PhoneScene, TheCloseButtonLeavesTheDeckAndBothOverviewsWithoutPausingOrDropping) {
    DropBy(ClawTouchInput::Tap);
    const Gameplay::ClawMachine& machine = StartFight();
    // Taken once, before any screen opens, because the same spot has to close each of them and,
    // with none open, pause the game.
    const Vec2 corner = RectOf(*Game.ExitButton).ScreenRect().Center();
    for (const auto& [button, screen] : {std::pair(Game.BackpackButton, GameState::Popup),
                                         {Game.ClawMachineOverviewButton, GameState::ClawMachineOverview},
                                         {Game.DungeonOverviewButton, GameState::DungeonOverview}}) {
        Tap(*button);
        // Asserted, not just expected: if the screen had not opened, the next tap on the corner
        // would pause the game and confuse every later round.
        ASSERT_EQ(State(), screen);
        EXPECT_FALSE(IsReachable(button->Owner()));
        Tap(corner);
        ASSERT_EQ(State(), GameState::Dungeon);
    }
    // In tap mode, a tap that passed through a button to the stage would have dropped the claw by
    // now.
    EXPECT_TRUE(machine.ClawMovementAllowed());
    Tap(corner);
    EXPECT_EQ(State(), GameState::Paused);
}

TEST_F(PhoneScene, TheBackKeyClosesTheDeckAndOnlyThenPauses) {
    Box.RunSeconds(0.5);
    Tap(*Game.BackpackButton);
    // No fight has started, so the state under the deck is the map. The first press closes the
    // deck, the second pauses and the third resumes.
    for (const GameState next : {GameState::Map, GameState::Paused, GameState::Map}) {
        InputFeed::SetKey(Engine::EKey::Escape, true);
        // The key is held for 0.2 seconds and must still count as one press, not one for each
        // frame.
        Box.RunSeconds(0.2);
        InputFeed::SetKey(Engine::EKey::Escape, false);
        Box.RunSeconds(0.5);
        EXPECT_EQ(State(), next);
    }
}

TEST_F(PhoneScene, TheMapHasTheTooltipAndARoomHasTheFloorLabelAndTheSkipButton) {
    const Engine::SceneObject& toolTip = Runtime::Instance->MouseToolTip->Owner();
    const Engine::SceneObject& skip = Game.ClawMachine->SkipTurnButton->Owner();
    Box.RunSeconds(0.5);
    // It is the tooltip's parent that gets switched on and off, so the parent's own flag is what
    // is checked.
    EXPECT_TRUE(toolTip.Parent()->IsActiveSelf());
    EXPECT_FALSE(Game.FloorLabel->IsActiveAndEnabled());
    EXPECT_FALSE(IsReachable(skip));
    StartFight();
    EXPECT_FALSE(toolTip.Parent()->IsActiveSelf());
    EXPECT_TRUE(Game.FloorLabel->IsActiveAndEnabled());
    EXPECT_EQ(Game.FloorLabel->Text(), "Floor 1/14");
    EXPECT_TRUE(IsReachable(skip));
}

TEST_F(PhoneScene, AHeldSwipeWalksTheMapOneTileAtATimeAtTheHoldsPace) {
    Gameplay::MapSetting floor;
    // A corridor with the player at column 1 and the exit at column 12. Ten free tiles between
    // them leave room for the longest walk allowed below, seven steps, without reaching the exit.
    floor.MapTiles = "##############\n#@..........>#\n##############";
    floor.MapType = Gameplay::EMapType::Fight;
    Game.Data->EnterFloor(floor.GenerateData(Engine::Random::Shared(), 3));
    Game.Data->MapData->GenerateExitNodes();
    // Runs after the floor's data and exit nodes have been made, so that the map is set up from
    // this corridor.
    Game.Map->Init();
    Box.RunSeconds(1.0);
    // The player starts at x = 1, so the position less one is the number of steps.
    const auto stepsTaken = [this] { return Game.Data->MapData->CurrentMapPosition.x - 1; };
    const Vec2 start = Engine::Screen::Size() * 0.5f;
    InputFeed::BeginTouch(0, start);
    Box.RunFrames(2);
    InputFeed::MoveTouch(0, start + Vec2{250.0f, 0.0f});
    Box.RunSeconds(0.2);
    // After 0.2 seconds there is one step, and 1.2 seconds into the hold there are five to seven.
    // The finger stays still meanwhile, so the steps come from the hold and not from new movement.
    EXPECT_EQ(stepsTaken(), 1);
    Box.RunSeconds(1.0);
    EXPECT_GE(stepsTaken(), 5) << "a longer hold steps faster";
    EXPECT_LE(stepsTaken(), 7);
    const int atRelease = stepsTaken();
    InputFeed::EndTouch(0);
    Box.RunSeconds(0.5);
    // One step may already be under way when the finger lifts, hence the allowance of one.
    EXPECT_LE(stepsTaken(), atRelease + 1) << "the release orders no walk";
}

TEST_F(PhoneScene, TheFightsControlsAreThumbSizedAndKeepInsideTheSafeAreaAsTheScreenChanges) {
    DropBy(ClawTouchInput::Button);
    const Gameplay::ClawMachine& machine = StartFight();
    // A wide phone with insets of 120, a plain sixteen by nine screen and a four by three tablet.
    // The machine and its buttons are kept from one size to the next, so they have to adapt while
    // the fight is running.
    for (const auto& [size, notch] :
         {std::pair(Vec2(2400, 1080), 120.0f), {Vec2(1920, 1080), 0.0f}, {Vec2(2048, 1536), 0.0f}}) {
        Engine::Screen::SetSize(Engine::ToInt(size.x), Engine::ToInt(size.y));
        Engine::Screen::SetSafeInsets({notch, 0.0f}, {notch, 0.0f});
        Box.RunSeconds(1.0);
        for (const UI::ExposedButton* button :
             {Game.ExitButton, Game.BackpackButton, Game.ClawMachineOverviewButton, Game.DungeonOverviewButton,
              machine.SkipTurnButton, machine.DropButton}) {
            SCOPED_TRACE(button->Owner().Name + " at a width of " + std::to_string(size.x));
            const Engine::Rect area = RectOf(*button).ScreenRect();
            EXPECT_TRUE(IsReachable(button->Owner()));
            // Both corners inside the safe area mean that the whole button is inside it.
            EXPECT_TRUE(Engine::Screen::SafeArea().Contains(area.Min) && Engine::Screen::SafeArea().Contains(area.Max));
            // The shorter side counts. 108 pixels is a tenth of the height on the 1080 screens.
            EXPECT_GE(std::min(area.Width(), area.Height()), 108.0f);
        }
        // The world position is converted anew in each round, since the screen size has just
        // changed.
        EXPECT_GT(RectOf(*machine.DropButton).ScreenRect().Min.x, OnScreen({6.2f, 0.0f}).x) << "over the cabinet";
    }
}

TEST_F(PhoneScene, ThePachinkoHasARowOfButtonsACardOfItsPrizeAndADropButton) {
    DropBy(ClawTouchInput::Button);
    Playtest::EnterRoom(Box, Playtest::Named<Gameplay::RoomSetting>("pachinko"));
    Box.RunSeconds(1.0);
    const Gameplay::PachinkoMachine& machine = *Game.PachinkoMachine;
    // The three areas are measured before anything is tapped. In a row, each gap is the next
    // button's left edge less the previous one's right edge.
    const Engine::Rect reroll = RectOf(*machine.RerollButton).ScreenRect();
    const Engine::Rect start = RectOf(*machine.StartButton).ScreenRect();
    const Engine::Rect leave = RectOf(*machine.LeaveButton).ScreenRect();
    EXPECT_NEAR(start.Min.x - reroll.Max.x, 20.0f, 0.5f);
    EXPECT_NEAR(leave.Min.x - start.Max.x, 20.0f, 0.5f);
    EXPECT_NEAR(leave.Height(), 100.0f, 0.5f);

    const auto* card = Game.PachinkoCanvas->GetInChildren<UI::BigItemDisplay>();
    // Remembered before the reroll, because the card itself stays and shows another item
    // afterwards. The card must differ from this one and also agree with the machine's own prize.
    const auto firstPrize = card->Item;
    Tap(*machine.RerollButton);
    EXPECT_NE(card->Item, firstPrize);
    EXPECT_EQ(card->Item, machine.RewardItem());

    Tap(*machine.StartButton);
    // The claw can be steered after the start button, and the drop button then ends that, as in a
    // fight.
    EXPECT_TRUE(machine.ClawMovementAllowed());
    Tap(*machine.DropButton);
    EXPECT_FALSE(machine.ClawMovementAllowed());
}

TEST_F(PhoneScene, TheDropModeIsChosenInThePauseScreensOptions) {
    DropBy(ClawTouchInput::Tap);
    Box.RunSeconds(0.5);
    Tap(*Game.ExitButton);
    // The options are reached through the pause screen, so each tap depends on the one before
    // having opened its screen.
    Tap(*Game.PauseScreen->OptionsButton);
    const auto options = Game.PauseScreen->OptionsMenu.As<UI::OptionsMenu>();
    EXPECT_FALSE(options->ResolutionChooser->IsActiveAndEnabled());
    Tap(*options->ClawDropInputChooser->RightButton);
    Tap(*options->ApplyButton);
    // One step to the right has to leave tap mode once applied. Which mode comes next is left
    // open.
    EXPECT_NE(Runtime::Settings->ActiveSettings.ClawTouchInput, ClawTouchInput::Tap);
}

}  // namespace
}  // namespace Mobile
