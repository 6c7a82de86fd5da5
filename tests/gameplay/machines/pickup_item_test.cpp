/*
 * Checks how single items behave in the physical box: effects applied to them, what they do to
 * neighbours within a radius, and how liquids move or change them. Most scenes hang items around
 * one point in mid-air, let the sandbox run for a moment, and then read velocities, item data or
 * the machine's list. Distances are chosen just inside or outside an effect's radius, so moving an
 * item can change what a test proves. Changing an item may swap its data object, which is why
 * several tests hold on to the old one and compare identity.
 */
#include "engine/core/time.h"
#include "engine/physics/joints.h"
#include "engine/physics/physics.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scene_object.h"
#include "gameplay/abilities/item_effects/item_condition.h"
#include "gameplay/machines/liquid/liquid_setting.h"
#include "gameplay/machines/liquid/water_level.h"
#include "support/machine_test.h"

namespace {

using namespace Gameplay;
using Playtest::Named;

class ItemsInTheBox : public MachineTest {
protected:
    static constexpr Engine::Vec2 kMidAir{1.0f, -3.5f};

    ItemsInTheBox() { Spar(); }

    static const ItemEffectSetting* Effect(std::string_view name) { return &Named<ItemEffectSetting>(name); }
    static const PickupItemSetting& Sword() { return Named<PickupItemSetting>("tin_sword"); }
    static WaterLevel& Water() { return *TheBox().WaterLevel; }

    // Hangs an item with a single proximity effect at the shared point. The extra fields are
    // appended after a comma, so they belong to the item and not to the effect.
    PickupItem& HangWith(const std::string& proximityEffect, const std::string& more = {}) {
        return Hang(Kind("ProximityEffects: [{" + proximityEffect + "}], " + more), kMidAir);
    }
};

TEST_F(ItemsInTheBox, EffectsNeedSomethingToActOnAndStackOncePerSource) {
    PickupItem& sword = Hang(Sword(), kMidAir);
    // The two numbers are never read. Their addresses stand for two different sources, so they
    // must be separate variables.
    const int first = 0;
    const int second = 0;
    sword.ApplyItemEffect(&first, Effect("reinforced"), false);
    // The sword has nothing for a block effect to work on, so it is turned away without leaving an
    // entry.
    EXPECT_TRUE(sword.Data->ActiveEffects.empty());
    sword.ApplyItemEffect(&first, Effect("sharpened"), false);
    sword.ApplyItemEffect(&first, Effect("sharpened"), false);
    // The same source does not count twice. With the last argument true, even a new source adds no
    // stack to an effect already present; with false, the same source then raises the count to 2.
    sword.ApplyItemEffect(&second, Effect("sharpened"), true);
    EXPECT_EQ(sword.Data->ActiveEffects.at(0)->Count, 1);
    sword.ApplyItemEffect(&second, Effect("sharpened"), false);
    EXPECT_EQ(sword.Data->ActiveEffects.at(0)->Count, 2);
}

TEST_F(ItemsInTheBox, ABlockEffectTakesToAnItemThatBlocksPlainlyOrThroughItsPet) {
    // A multiplying block does not qualify among the item's own abilities, but it does among the
    // pet's. The first and third rows therefore take the effect, the second and fourth do not.
    const struct {
        std::string Fields;
        bool Takes;
    } cases[] = {
        {"Abilities: [{Block: 2}]", true},
        {"Abilities: [{Block: {BlockAmount: 2, Multiply: true}}]", false},
        {"PetAbilities: [{Block: {BlockAmount: 2, Multiply: true}}]", true},
        {"Abilities: [{Damage: 2}]", false},
    };
    for (const auto& [fields, takes] : cases) {
        PickupItem& item = Hang(Kind(fields), kMidAir);
        item.ApplyItemEffect(this, Effect("reinforced"), true);
        EXPECT_EQ(item.Data->HasEffect(Effect("reinforced")), takes) << fields;
    }
}

TEST_F(ItemsInTheBox, ASecondStackOfASizeEffectShrinksTheItemFurther) {
    // Works on a copy so that the shared content keeps its own stacking rule for other tests.
    ItemEffectSetting stacking = *Effect("shrunk");
    stacking.Stackable = true;
    TheRun().ItemScale = 2.0f;
    PickupItem& item = Hang(Kind(), kMidAir);
    item.ApplyItemEffect(&item, &stacking, false);
    item.ApplyItemEffect(this, &stacking, false);
    Box.RunSeconds(0.1);
    // The run's scale of 2 is the starting size, and two stacks bring it down to 0.845, well below
    // half.
    EXPECT_NEAR(item.Owner().LocalScale().x, 0.845f, 1e-4f);
    // The item outlives this body and was given the address of a local setting, so the effects
    // must go before that setting does.
    item.Data->ResetItemEffects();
}

TEST_F(ItemsInTheBox, AnExplosionThrowsTheNeighboursAndLeavesNothingToRespawn) {
    TheRun().ItemScale = 1.0f;
    PickupItem& bomb = Hang(Kind(), kMidAir);
    const PickupItem& neighbour = Hang(Kind(), kMidAir + Engine::Vec2{0.6f, 0.0f});
    Play(bomb.Explode(2.0f, 1.0f));
    // The neighbour hangs to the right of the bomb, so being thrown away from it means a positive
    // speed along x.
    EXPECT_GT(neighbour.RigidBody->Velocity().x, 0.5f);
    // Asks for up to 5 items from the deck. The count stays at 1, the neighbour, so the exploded
    // item is not drawn again.
    Play(Machine().AddRandomItemsFromDeck(5));
    EXPECT_EQ(Machine().CurrentItems.size(), 1U);
}

TEST_F(ItemsInTheBox, AnEaterGrowsByEachNeighbourItEats) {
    const PickupItem& eater =
        HangWith("ConsumeItems: {Radius: 1, Target: AllItems, ChangeBaseValues: true, BaseValue: Fat, ChangeAmount: 2}",
                 "StartValues: {Fat: 1}");
    // Three items at distance 0.8 lie inside the radius of 1, and the one added below at distance
    // 2 lies outside. Fat goes from 1 to 1 + 3 × 2 = 7, and the eater and the far item remain.
    for (const float degrees : {0.0f, 120.0f, 240.0f}) {
        Hang(Kind(), kMidAir + Engine::Rotated({0.8f, 0.0f}, degrees));
    }
    Hang(Kind(), kMidAir - Engine::Vec2{2.0f, 0.0f});
    Box.RunSeconds(0.1);
    EXPECT_EQ(eater.Data->BaseValues.at(0).Value, 7.0);
    EXPECT_EQ(Machine().CurrentItems.size(), 2U);
}

TEST_F(ItemsInTheBox, AnEatenItemCrumblesTurnedAsItLay) {
    HangWith(
        "ConsumeItems: {Radius: 1, Target: AllItems, ShowParticleEffect: true, "
        "Particles: templates/effects/bubbles}");
    PickupItem& eaten = Hang(Kind(), kMidAir + Engine::Vec2{0.8f, 0.0f});
    eaten.RigidBody->SetRotation(90.0f);
    // Counts the particle systems beforehand, so that exactly one new one can be demanded. The
    // last one found is then taken as the new one.
    const std::size_t before = Engine::FindAll<Engine::ParticleSystem>().size();
    Box.RunSeconds(0.1);
    const std::vector<Engine::ParticleSystem*> after = Engine::FindAll<Engine::ParticleSystem>();
    ASSERT_EQ(after.size(), before + 1);
    EXPECT_NEAR(after.back()->Owner().Rotation(), 90.0f, 0.5f);
}

TEST_F(ItemsInTheBox, NeighboursAreUpgradedOrReplacedOnceAndTheDeckEntryStaysPlain) {
    const PickupItem& sword = Hang(Sword(), kMidAir + Engine::Vec2{0.9f, 0.0f});
    const PickupItem& fluff = Hang(Named<PickupItemSetting>("fluff"), kMidAir - Engine::Vec2{0.9f, 0.0f});
    // Keeps the data the sword was hung with. The upgrade must give the sword a different data
    // object, or this entry would be upgraded too.
    const std::shared_ptr<PickupItemData> entry = sword.Data;
    const int seed = fluff.Data->Seed;
    HangWith("UpgradeItems: {Radius: 1}, ItemReplacement: {Radius: 1, Target: {Items: [fluff]}, ItemReplacement: oar}");
    Box.RunSeconds(0.1);
    EXPECT_TRUE(sword.Data->HasBeenUpgraded);
    EXPECT_FALSE(entry->HasBeenUpgraded);
    EXPECT_EQ(fluff.Data->Setting, &Named<PickupItemSetting>("oar"));
    // A replacement changes the setting but keeps the item's seed.
    EXPECT_EQ(fluff.Data->Seed, seed);
    const std::shared_ptr<PickupItemData> upgraded = sword.Data;
    Box.RunSeconds(0.1);
    // The sword still lies in range for another tenth of a second. An unchanged data object shows
    // that it was not upgraded again.
    EXPECT_EQ(sword.Data, upgraded);
}

TEST_F(ItemsInTheBox, AHauntedItemJumpsOffTheFloor) {
    PickupItem& item = Put(Sword(), kMidAir);
    // Gives the item time to fall and settle, so that the height read next is its resting place
    // and a later rise must come from the effect.
    Box.RunSeconds(2.0);
    const float floor = item.Position().y;
    item.ApplyItemEffect(this, Effect("haunted"), false);
    Box.Await("a jump", [&item, floor] { return item.Position().y > floor + 0.2f; });
}

TEST_F(ItemsInTheBox, GlueSkipsItsOwnItemAndLetsGoNearTheExit) {
    PickupItem& glue = HangWith("ApplyToSelf: true, GlueItems: {Radius: 0.6}");
    PickupItem& held = Put(Kind(), kMidAir - Engine::Vec2{0.0f, 0.51f});
    // Without gravity the second item stays 0.51 below the glue, inside the radius of 0.6.
    held.RigidBody->SetGravityScale(0.0f);
    Box.RunSeconds(0.3);
    // One joint, for the neighbour. The glue may apply to itself, and a joint to its own item
    // would make it two.
    EXPECT_EQ(glue.Owner().GetAll<Engine::FixedJoint>().size(), 1U);
    // Both items move together and stay 0.51 apart, so the joint must go because of the place and
    // not because of the distance.
    glue.RigidBody->SetPosition({4.6f, -3.5f});
    held.RigidBody->SetPosition({4.6f, -4.01f});
    Box.RunSeconds(0.3);
    EXPECT_TRUE(glue.Owner().GetAll<Engine::FixedJoint>().empty());
}

TEST_F(ItemsInTheBox, AMagnetAndMetalDrawTogetherWhileWoodStays) {
    const PickupItem& magnet = HangWith("Magnetic: {Radius: 1.5, Layer: Metal, Strength: 1}");
    const PickupItem& metal = Hang(Kind(), kMidAir + Engine::Vec2{1.1f, 0.0f});
    const PickupItem& fluff = Hang(Named<PickupItemSetting>("fluff"), kMidAir - Engine::Vec2{1.1f, 0.0f});
    Box.RunSeconds(0.1);
    // The metal hangs to the right, so the magnet moves right and the metal left. The fluff is
    // just as near on the other side, and its speed must be exactly zero.
    EXPECT_GT(magnet.RigidBody->Velocity().x, 0.0f);
    EXPECT_LT(metal.RigidBody->Velocity().x, 0.0f);
    EXPECT_EQ(fluff.RigidBody->Velocity().x, 0.0f);
}

TEST_F(ItemsInTheBox, AnAirStreamBlowsOnlyWhileItsConditionHolds) {
    PickupItem& fan = HangWith(
        "Conditions: [{IsSubmerged: {AnyLiquid: true}}], "
        "AirStream: {Width: 9, Height: 9, OffsetX: 0, OffsetY: 0, Angle: 0, Strength: 1, PushAllItems: true}");
    // A kinematic body is not moved by forces, so neither the water nor the stream can carry the
    // fan away from the leaf.
    fan.RigidBody->SetType(Engine::EBodyType::Kinematic);
    const PickupItem& leaf = Hang(Kind(), {1.0f, -1.5f});
    // The first tenth lets the fan notice a change of its condition. The leaf is then put back and
    // stopped, so any speed after the second tenth comes from that span alone.
    const auto isBlown = [&] {
        Box.RunSeconds(0.1);
        leaf.RigidBody->SetPosition({1.0f, -1.5f});
        leaf.RigidBody->SetVelocity(Engine::Vec2{0.0f});
        Box.RunSeconds(0.1);
        return glm::length(leaf.RigidBody->Velocity()) > 0.0f;
    };
    EXPECT_FALSE(isBlown());
    Playtest::Flood(Box, "water");
    EXPECT_TRUE(isBlown());
    Water().UpdateWaterLevel(0.0f);
    EXPECT_FALSE(isBlown());
}

TEST_F(ItemsInTheBox, TheBoxCountsCombatItemsOverTheTrayAndMarksThoseNearTheExitWithinATenth) {
    const Engine::Rect zone = TheBox().DropZoneTrigger->Bounds();
    const Engine::Vec2 high{zone.Center().x, zone.Max.y - 1.0f};
    const PickupItemSetting& marble = Kind();
    // Two marbles share one kind and a third item has its own, which gives 3 counted and 2
    // identical. The fluff lies over the tray as well but is in neither number.
    Hang(marble, high - Engine::Vec2{0.6f, 0.0f});
    Hang(marble, high);
    PickupItem& other = Hang(Kind(), high + Engine::Vec2{0.6f, 0.0f});
    Hang(Named<PickupItemSetting>("fluff"), high - Engine::Vec2{0.0f, 0.7f});
    Box.RunSeconds(0.15);
    EXPECT_EQ(TheBox().CountItemsInDropZone(), 3);
    EXPECT_EQ(TheBox().CountIdenticalItemsInDropZone(), 2);

    const Engine::Vec2 exit = TheBox().DisableEffectsTrigger->Bounds().Center();
    // The item visits the exit and then returns, so the mark must be cleared as well as set, each
    // time within 0.11 seconds. The first marble never moves and stays unmarked.
    for (const auto& [place, isNearExit] : {std::pair(exit, true), {high + Engine::Vec2{0.6f, 0.0f}, false}}) {
        other.RigidBody->SetPosition(place);
        Box.RunSeconds(0.11);
        EXPECT_EQ(other.IsNearExit, isNearExit);
        EXPECT_EQ(TheBox().ShouldDisableEffects(other), isNearExit);
    }
    EXPECT_FALSE(Machine().CurrentItems.front()->IsNearExit);
}

TEST_F(ItemsInTheBox, LiquidsLiftLightItemsAndChangeTheirTargetsOnce) {
    const PickupItem& fluff = Put(Named<PickupItemSetting>("fluff"), {0.0f, -5.0f});
    const PickupItem& sword = Put(Sword(), {2.0f, -4.5f});
    Playtest::Flood(Box, "water");
    // The fluff starts at -5 and must rise, while the sword starts at -4.5 and must sink.
    EXPECT_GT(fluff.Position().y, -3.6f);
    EXPECT_LT(sword.Position().y, -4.8f);
    Playtest::Flood(Box, "fizz");
    EXPECT_EQ(sword.Data->ActiveEffects.size(), 1U);
    Playtest::Flood(Box, "bilge");
    // Holds the changed data, so that the comparison a tenth later proves the liquid did not
    // change the fluff again.
    const std::shared_ptr<PickupItemData> sludge = fluff.Data;
    Box.RunSeconds(0.1);
    EXPECT_EQ(sludge->Setting->AssetName(), "sludge");
    EXPECT_EQ(fluff.Data, sludge);
}

TEST_F(ItemsInTheBox, TheSubmergedTestNamesTheLiquidsAndCanAskForDryness) {
    const PickupItem& sword = Put(Sword(), {2.0f, -4.5f});
    const auto* water = &Named<LiquidSetting>("water");
    const auto* fizz = &Named<LiquidSetting>("fizz");
    const auto ask = [](bool dryness, bool anyLiquid, std::vector<const LiquidSetting*> liquids) {
        Submerged test;
        test.TriggerIfNotSubmerged = dryness;
        test.AnyLiquid = anyLiquid;
        test.Liquids = std::move(liquids);
        return test;
    };
    // The arguments are dryness, any liquid, and the named liquids. In the third row the answer is
    // true even in water, because an item in water is still dry as far as fizz is concerned.
    const struct {
        Submerged Test;
        bool WhenDry;
        bool WhenInWater;
    } cases[] = {
        {ask(false, true, {}), false, true},
        {ask(true, true, {}), true, false},
        {ask(true, false, {fizz}), true, true},
        {ask(false, false, {water}), false, true},
    };
    for (const auto& [test, dry, wet] : cases) {
        EXPECT_EQ(test.Check(sword), dry);
    }
    Playtest::Flood(Box, "water");
    for (const auto& [test, dry, wet] : cases) {
        EXPECT_EQ(test.Check(sword), wet);
    }
}

TEST_F(ItemsInTheBox, WaterStopsJustShortOfItsTargetEvenInAPausedGame) {
    // With a time scale of zero, a rise that followed scaled time would make no progress. The
    // frame is begun by hand so that there is a frame length to work with.
    Engine::Time::SetScale(0.0f);
    Engine::Time::BeginFrame(Playtest::Sandbox::kFrame);
    Engine::RunSynchronously(Water().ChangeWaterLevel(nullptr, 2.0f, Engine::Random::Shared()));
    // The requested level of 2 is beyond a full box, and the water comes to rest a little under 1.
    EXPECT_GT(Water().GetWaterLevel(), 0.97f);
    EXPECT_LT(Water().GetWaterLevel(), 1.0f);

    TheRun().MinimumWaterLevel = 0.8f;
    Play(Water().DrainWater(0.35f));
    // The run's minimum of 0.8 stops the drain, which would otherwise take the level below it.
    EXPECT_NEAR(Water().GetWaterLevel(), 0.8f, 0.01f);
}

}  // namespace
