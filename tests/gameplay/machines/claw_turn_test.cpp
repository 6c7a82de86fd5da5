/*
 * Follows claws through a turn, from getting ready over the drop to the finish, for the player's
 * claws and for an enemy's. The fixture listens to the machine's static events and appends a word
 * for each to one string, so a test can compare the whole order of events at once. Input arrives
 * as key presses or button submits while the scene runs, and items are placed by hand below the
 * claw. Other tests call the machine's turn tasks directly to check the queue of upcoming claws.
 */
#include <set>

#include "engine/physics/body.h"
#include "engine/render/line_renderer.h"
#include "engine/ui/layout/layout_group.h"
#include "gameplay/fighters/fighter_data.h"
#include "gameplay/items/collected_item_data.h"
#include "gameplay/machines/claws/claw_setting.h"
#include "gameplay/machines/claws/kinds/propeller_claw.h"
#include "gameplay/machines/claws/kinds/slingshot_claw.h"
#include "support/machine_test.h"
#include "ui/hud/claw_layout_override.h"
#include "ui/hud/collected_item_display.h"
#include "ui/widgets/exposed_button.h"

namespace {

using namespace Gameplay;
using Engine::EKey;
using Engine::InputFeed;
using Playtest::Named;

class ClawTurn : public MachineTest {
protected:
    // The events are static and outlive the fixture, so the destructor must unsubscribe under the
    // same key, or a later test would call into a destroyed object.
    ClawTurn() {
        for (const auto& [event, name] : Events()) {
            event->Subscribe(this, [this, name] { Heard += name; });
        }
    }
    ~ClawTurn() override {
        for (const auto& [event, name] : Events()) {
            event->Unsubscribe(this);
        }
    }

    static std::vector<std::pair<Engine::Event<>*, const char*>> Events() {
        // The last word has no trailing space, which lets AwaitFinish test for the end of the
        // string. The next claw's "ready " then follows it directly.
        return {{&ClawMachine::ClawReady, "ready "},           {&ClawMachine::ClawDropped, "drop "},
                {&ClawMachine::ClawInterrupted, "interrupt "}, {&ClawMachine::ClawUninterrupted, "bottom "},
                {&ClawMachine::ClawItemsDropped, "release "},  {&ClawMachine::ClawActionFinished, "finished"}};
    }

    static Engine::Vec2 ClawPosition() { return Machine().CurrentClaw->Slider->Position(); }

    void Grab() {
        Tap(EKey::Space);
        AwaitFinish();
    }
    void AwaitFinish() {
        // This holds until another event is heard. Calling it again before the next claw is ready
        // would return at once on the old finish.
        Box.Await("the grab", [this] { return Heard.ends_with("finished"); });
    }
    void Hold(EKey key, double seconds) {
        InputFeed::SetKey(key, true);
        Box.RunSeconds(seconds);
        InputFeed::SetKey(key, false);
        // A few frames after the release let the claw take in that the key is up before its
        // position is read.
        Box.RunFrames(3);
    }
    /// A row of items on the floor, below the claw.
    void LayOut(const PickupItemSetting& kind, int count) {
        for (int i = 0; i < count; ++i) {
            // Integer division centres the row: with three items the offsets are -0.52, 0 and
            // 0.52.
            Put(kind, {ClawPosition().x + 0.52f * static_cast<float>(i - count / 2), -5.2f});
        }
    }

    std::string Heard;
};

struct Kindred {
    const char* Claw;
    const char* Events;
};

class EveryClaw : public ClawTurn, public ::testing::WithParamInterface<Kindred> {};

TEST_P(EveryClaw, ReportsItsGrabInOrder) {
    Spar({GetParam().Claw, "normal"});
    LayOut(Kind(), 3);
    Grab();
    EXPECT_EQ(Heard, GetParam().Events);
}

INSTANTIATE_TEST_SUITE_P(Kinds, EveryClaw,
                         ::testing::Values(Kindred{"normal", "ready drop bottom release finished"},
                                           Kindred{"magnet", "ready drop bottom release finished"},
                                           Kindred{"tentacle", "ready drop bottom release finished"},
                                           Kindred{"harpoon", "ready drop release finished"},
                                           Kindred{"anti_gravity", "ready drop release finished"},
                                           Kindred{"sticky_cane", "ready drop release finished"},
                                           Kindred{"slingshot", "ready drop finished"},
                                           Kindred{"propeller", "ready drop finished"}),
                         [](const auto& test) { return std::string(test.param.Claw); });

TEST_F(ClawTurn, SteeringEndsAtMostAStepPastTheLimitAndASecondPressStopsTheDescent) {
    Spar();
    Hold(EKey::RightArrow, 2.0);
    // The accepted range runs from 0.001 before the limit to 0.081 beyond it, since a movement
    // step may overshoot.
    EXPECT_NEAR(ClawPosition().x, TheBox().RightLimit->Position().x + 0.04f, 0.041f);
    Tap(EKey::Space);
    Tap(EKey::Space);
    // The second press must catch the claw well above the floor; a full descent would end near the
    // low limit.
    EXPECT_GT(ClawPosition().y, TheBox().LowLimit->Position().y + 1.5f);
    AwaitFinish();
    // An interrupted grab still reports the bottom event afterwards. No items were laid out here,
    // and no release is heard.
    EXPECT_EQ(Heard, "ready drop interrupt bottom finished");
}

TEST_F(ClawTurn, ASkipAndADropInOneFrameOnlySkip) {
    Spar();
    Box.RunFrames(2);
    Machine().SkipTurnButton->OnSubmit();
    // Both submits happen before the next frame, so the machine has to let the skip win. Otherwise
    // a claw would drop in a turn that is already over.
    Machine().DropButton->OnSubmit();
    Box.RunFrames(3);
    EXPECT_EQ(Heard, "ready ");
    EXPECT_TRUE(Engine::FindAll<Claw>().empty());
    EXPECT_FALSE(Machine().ClawMovementAllowed());
}

TEST_F(ClawTurn, TheTimerDropsTheClaw) {
    GivePerk("{SpecialEffect: ClawTimer, ClawTimer: 2}");
    double readyAt = 0.0;
    // Subscribed before sparring starts, because the claw gets ready during that call and the time
    // would be missed.
    ClawMachine::ClawReady.Subscribe(this, [this, &readyAt] { readyAt = Box.Seconds(); });
    Playtest::StartSparring(Box, {"normal"});
    Box.Await("the drop", [this] { return Heard == "ready drop "; });
    // The timer counts game time while the box counts its own seconds, so the 2 seconds are
    // divided by the game speed.
    EXPECT_NEAR(Box.Seconds() - readyAt, 2.0 / Game::CalculateGameSpeed(), 0.05);
}

TEST_F(ClawTurn, ALongQueueWithReplacedAddedAndUnknownClawsStillStarts) {
    Spar({"normal", "normal", "normal", "normal", "normal"});
    // A default-constructed claw record has no usable setting and stands for a claw the content
    // does not know.
    TheRun().Claws.push_back(std::make_shared<ClawData>());
    Refill({});
    Play(Machine().ReplaceNextClaw(&Named<ClawSetting>("harpoon")));
    // A second replacement before the turn starts overrides the first, so the magnet leads the
    // queue and the harpoon does not appear there.
    Play(Machine().ReplaceNextClaw(&Named<ClawSetting>("magnet")));
    Play(Machine().AddClawNextTurn(&Named<ClawSetting>("tentacle")));
    Play(Machine().StartTurn());
    // Five known claws, the first of them replaced, plus the added tentacle make six; the unknown
    // one is left out.
    ASSERT_EQ(Machine().UpcomingClawList.size(), 6U);
    EXPECT_EQ(Machine().UpcomingClawList.front()->Data->Type, EClawType::Magnet);
    EXPECT_EQ(Machine().UpcomingClawList.back()->Data->Type, EClawType::Tentacle);
    Machine().StartTask(Machine().CollectItems());
    EXPECT_TRUE(Box.RunUntil([] { return Machine().ClawMovementAllowed(); }));

    TheRun().Claws = {std::make_shared<ClawData>()};
    Refill({});
    Play(Machine().StartTurn());
    // If the unknown claw is the run's sole claw, the default takes its place, so the queue is not
    // empty.
    EXPECT_EQ(Machine().UpcomingClawList.at(0)->Data->Setting, TheRun().DefaultClaw);
}

TEST_F(ClawTurn, RandomClawsAreOneToThreeThatAPlayerMayHoldAndAddedOnesComeOnTop) {
    Spar();
    GivePerk("RandomizedClaws");
    std::set<std::size_t> counts;
    for (int turn = 0; turn < 30; ++turn) {
        Engine::RunSynchronously(Machine().AddClawNextTurn(&Named<ClawSetting>("harpoon")));
        Engine::RunSynchronously(Machine().StartTurn());
        counts.insert(Machine().UpcomingClawList.size());
        EXPECT_EQ(Machine().UpcomingClawList.back()->Data->Type, EClawType::Harpoon);
        for (const Claw* claw : Machine().UpcomingClawList) {
            EXPECT_TRUE(claw->Data->Setting->CanBeUsedByPlayer);
        }
    }
    // One to three random claws plus the added harpoon give two to four. Thirty turns are enough
    // for all three sizes to turn up, barring extreme luck.
    EXPECT_THAT(counts, ::testing::ElementsAre(2, 3, 4));
}

TEST_F(ClawTurn, CleanUpTakesALeavingClawToo) {
    Spar();
    Machine().StartTask(Machine().DespawnClaw());
    Box.RunSeconds(0.2);
    // The claw is partway through leaving at this point, so the clean-up has to reach it as well
    // as a claw in play.
    Machine().CleanUp();
    Box.RunSeconds(1.0);
    EXPECT_TRUE(Engine::FindAll<Claw>(true).empty());
}

TEST_F(ClawTurn, ThePropellerIsSteeredWhileItBlowsAndTheNextClawIsNot) {
    Spar({"propeller", "normal"});
    const auto propeller = Machine().CurrentClaw.As<PropellerClaw>();
    Tap(EKey::Space);
    Hold(EKey::RightArrow, 3.0);
    // Three seconds of holding end at exactly -120, so the rotation stops at a limit instead of
    // growing with time.
    EXPECT_EQ(propeller->TargetRotation(), -120.0f);
    // The key stays down across the change of claws. The next one must still be near the start
    // position when movement is allowed.
    InputFeed::SetKey(EKey::LeftArrow, true);
    AwaitFinish();
    Box.Await("the next claw", [] { return Machine().ClawMovementAllowed(); });
    EXPECT_NEAR(ClawPosition().x, TheBox().StartPosition->Position().x, 0.1f);
}

TEST_F(ClawTurn, TheButtonsMakeRoomForThePropellerOnlyWhileItIsInPlay) {
    Spar({"propeller", "normal"});
    Engine::SceneObject& row = Engine::FindFirst<UI::ClawLayoutOverride>()->Owner();
    const auto spacing = [&row] { return row.Get<Engine::LinearLayout>()->Spacing(); };
    EXPECT_EQ(spacing(), 56.0f);
    // Hiding the row has to give back the usual spacing, and showing it again must apply the
    // propeller's value once more.
    row.SetActive(false);
    const float usual = spacing();
    EXPECT_NE(usual, 56.0f);
    row.SetActive(true);
    EXPECT_EQ(spacing(), 56.0f);

    Tap(EKey::Space);
    AwaitFinish();
    // The usual spacing returns as soon as the grab is finished, not when the next claw arrives.
    EXPECT_EQ(spacing(), usual);
    Box.Await("the next claw", [] { return Machine().ClawMovementAllowed(); });
    EXPECT_EQ(spacing(), usual);
}

TEST_F(ClawTurn, AnEnemysPropellerSweepsWhateverThePlayerHolds) {
    Spar();
    const Engine::TaskHandle grab = Playtest::StartEnemyGrab("enemy_propeller");
    InputFeed::SetKey(EKey::RightArrow, true);
    float widest = 0.0f;
    // The claw exists for just part of the grab, so the condition looks for it anew on each call
    // and records the widest angle along the way.
    const bool ended = Box.RunUntil(
        [&] {
            if (const PropellerClaw* propeller = Engine::FindFirst<PropellerClaw>()) {
                widest = std::max(widest, propeller->TargetRotation());
            }
            return !grab.IsRunning();
        },
        30.0);
    InputFeed::SetKey(EKey::RightArrow, false);
    ASSERT_TRUE(ended);
    // For the player's propeller the right arrow leads to -120. Reaching more than +100 with that
    // key held shows that the enemy's sweep ignores it.
    EXPECT_GT(widest, 100.0f);
}

TEST_F(ClawTurn, TheBallKnocksOutCollectsAndThenDoubles) {
    Spar({"slingshot", "normal"});
    // Shot straight down, the ball comes back to the same spot after each bounce.
    for (int hit = 0; hit < 3; ++hit) {
        // A new item is hung in the ball's path after the previous one is gone. One shot serves
        // all three hits, which is why Space is pressed in the first round alone.
        const Engine::Ref<PickupItem> item = &Hang(Kind(), {ClawPosition().x, -3.0f});
        if (hit == 0) {
            Tap(EKey::Space);
        }
        Box.Await("the hit", [&item] { return !item; });
    }
    const auto& collected = Machine().CollectedItemDisplay->AllCollectedItems;
    // The first hit merely knocks its item out, the second collects with one use, and the third
    // collects with two, so three hits leave two entries.
    ASSERT_EQ(collected.size(), 2U);
    EXPECT_EQ(collected[0]->UseCount, 1);
    EXPECT_EQ(collected[1]->UseCount, 2);
}

TEST_F(ClawTurn, ThePredictedFlightNeverOutgrowsItsSteps) {
    Spar({"slingshot"});
    const auto sling = Machine().CurrentClaw.As<SlingshotClaw>();
    for (int steps = 1; steps <= 12; ++steps) {
        sling->TrajectorySteps = steps;
        sling->ShowTrajectory({0.0f, -10.0f});
        EXPECT_LE(std::ssize(sling->TrajectoryLine->Points), steps);
    }
    // The final pass, with 12 steps, must end at about -5.29, where the flight stops although the
    // aim points further down.
    EXPECT_NEAR(sling->TrajectoryLine->Points.back().y, -5.45f + 0.16f, 0.03f);
}

TEST_F(ClawTurn, WhatTheHarpoonSpearsIsUsedTwiceUntilTheNextClawComes) {
    Spar({"harpoon", "normal"});
    LayOut(Kind(), 5);
    Grab();
    const auto& collected = Machine().CollectedItemDisplay->AllCollectedItems;
    ASSERT_FALSE(collected.empty());
    for (const auto& item : collected) {
        EXPECT_EQ(item->UseCount, 2);
    }
    // As if they had slipped off the hook.
    ASSERT_FALSE(Machine().CurrentItems.empty());
    for (PickupItem* item : Machine().CurrentItems) {
        // Set by hand on items still in the box, to show that the mark does not carry over into
        // the next claw's grab.
        item->UseTwiceWhenCollected = true;
    }
    Box.Await("the next claw", [] { return Machine().ClawMovementAllowed(); });
    for (const PickupItem* item : Machine().CurrentItems) {
        EXPECT_FALSE(item->UseTwiceWhenCollected);
    }
}

TEST_F(ClawTurn, AnEnemyUsesWhatItSpearsTwiceAndThePoolGetsItBack) {
    Spar();
    for (const Engine::Ref<Engine::SceneObject>& start : TheBox().EnemyClawStartPoints) {
        Put(Kind("Abilities: [{Damage: 5}]"), {start->Position().x, -5.2f});
    }
    const double health = TheRun().Fighter->Health;
    // The override outranks the claw named in the grab below: a harpoon comes, not the slingshot.
    Machine().SetNextEnemyClaw(&Named<ClawSetting>("enemy_harpoon"));
    const Engine::TaskHandle grab = Playtest::StartEnemyGrab("enemy_slingshot");
    Box.Await("the grab", [&grab] { return !grab.IsRunning(); });
    // The word dates from the player's own claw; the enemy's grab adds nothing to the player's
    // events.
    EXPECT_EQ(Heard, "ready ");
    EXPECT_EQ(Machine().NumberOfItemsThisTurn, 1);
    // One speared item of 5 damage is used twice, which costs 10 health though it counts as one
    // item.
    EXPECT_EQ(TheRun().Fighter->Health, health - 10.0);
    Play(Machine().AddRandomItemsFromDeck(9));
    // Asking for nine yields as many as were laid out, one per start point, so the used item is
    // available again.
    EXPECT_EQ(Machine().CurrentItems.size(), TheBox().EnemyClawStartPoints.size());
}

}  // namespace
