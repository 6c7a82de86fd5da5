/*
 * Exercises abilities that change the contents of the claw machine, and items that react to events
 * while they lie in it. Abilities are given as YAML text and carried out by the hero or a foe,
 * after which the tests look at the items left in the machine or at the combatants' data. The
 * machine keeps its contents from one step to the next, so the expected numbers in a test depend
 * on the steps before them.
 */
#include "gameplay/machines/claw_machine/pickup_item.h"
#include "gameplay/map/room_setting.h"
#include "support/fight_test.h"

namespace Gameplay {
namespace {

using enum AbilityTriggerType;

class MachineActionTest : public FightTest {
protected:
    // Puts the item straight into the machine without going through an ability. The caller gets
    // the shared pointer back, so a test can later check that this very item was taken.
    static std::shared_ptr<PickupItemData> Drop(const std::string& fields) {
        const auto item = Item("Material: wood, " + fields);
        Play(Machine().AddItem(item, 0.0f));
        return item;
    }

    // The filter is parsed as an EffectTarget, so items are matched here by the same kind of rule
    // that abilities use for TargetItems.
    static int Count(const std::string& filter) {
        const auto target = Parse<EffectTarget>(filter);
        return static_cast<int>(std::ranges::count_if(Machine().CurrentItems,
                                                      [&target](const auto& item) { return target.IsTarget(item); }));
    }
};

TEST_F(MachineActionTest, CountsOfItemsAreRoundedUp) {
    // The amount is scaled first and rounded once: 2.1 times 2 is 4.2, which gives 5 swords.
    // Rounding before scaling would give 6. The shields ask for 9 but stop at their maximum of 3,
    // hence 8 items in all.
    Use(Hero(), "AddItem: {Item: tin_sword, ItemAmount: 2.1}", 2);
    Use(Hero(), "AddItem: {Item: star_shield, ItemAmount: 9, HasMaximum: true, MaximumAmount: 3}");
    EXPECT_EQ(Count("{Items: tin_sword}"), 5);
    EXPECT_EQ(Count("AllItems"), 8);

    // Half of 3 shields is 1.5, rounded up to 2, so one is left. The 9 passed to Use does not
    // scale the share.
    Use(Hero(), "DestroyItems: {TargetItems: {Items: star_shield}, PercentageOfItems: 0.5}", 9);
    EXPECT_EQ(Count("{Items: star_shield}"), 1);

    // Here the 0.5 does count: half of 5 swords is 2.5, so 3 are replaced and the shields go from
    // 1 to 4. The new shields keep the metal of the swords, so 5 of the 6 items are still metal.
    Use(Hero(),
        "ReplaceItems: {TargetItems: {Items: tin_sword}, ReplaceAllItems: true, ReplacementItem: star_shield, "
        "KeepItemMaterial: true}",
        0.5);
    EXPECT_EQ(Count("{Items: star_shield}"), 4);
    EXPECT_EQ(Count("{Materials: metal}"), 5);

    Use(Hero(), "TransmuteItems: {TargetItems: AllItems, UseThisItemMaterial: true, ItemCount: 9}");
    // A single transmutation brings metal from 5 to 6, so it has to land on the one item that is
    // not metal yet.
    Use(Hero(), "TransmuteItems: {TargetItems: AllItems, Material: metal, ItemCount: 1}");
    EXPECT_EQ(Count("{Materials: metal}"), 6);

    // The second use finds only 2 of the 6 items unmarked, so the total rises from 4 to 6 and not
    // to 8.
    for (const int marked : {4, 6}) {
        Use(Hero(), "ApplyEffect: {Effect: shrunk, TargetItems: AllItems, TargetCount: 4}");
        EXPECT_EQ(Count("{Effect: shrunk}"), marked);
    }
}

TEST_F(MachineActionTest, AReplacementSkipsItemsThatLeaveMeanwhile) {
    Use(Hero(), "AddItem: {Item: tin_sword, ItemAmount: 4}");
    const auto swap = Parse<Ability>(
        "ReplaceItems: {TargetItems: AllItems, ReplaceAllItems: true, ReplacementItem: oar, SpawnMultipleItems: true, "
        "ItemCount: 2}");
    // A copy is needed because the loop below takes items out of the machine's own list.
    const PickupList swords = Machine().CurrentItems;
    // Started as a task and not played to its end, so that the swords can leave while the
    // replacement is still under way.
    const Engine::TaskHandle running = Game::Instance->StartTask(swap.Use(Hero().PrepareAbility(_random)));
    for (const Engine::Ref<PickupItem>& sword : swords) {
        Machine().RemoveItem(sword, false);
    }
    ASSERT_TRUE(RunUntil([&running] { return !running.IsRunning(); }));
    EXPECT_EQ(Count("AllItems"), 2);
}

TEST_F(MachineActionTest, AThiefTakesTheBestCombatItemAndDropsItWhenItDies) {
    // The epic filler stays behind although it is the rarest. The thief may take 3 but finds just
    // two combat items, and an item without a Type counts as one. Each stolen item is held by its
    // own status effect, the rarer first.
    Drop("Type: Filler, Rarity: Epic");
    const auto plain = Drop("Rarity: Normal");
    const auto rare = Drop("Rarity: Rare");
    Use(Foe(), "StealItem: {StolenItemEffect: stolen, Amount: 3}");
    ASSERT_EQ(Foe().Data->StatusEffects.size(), 2U);
    EXPECT_EQ(Foe().Data->StatusEffects[0]->Item, rare);
    EXPECT_EQ(Foe().Data->StatusEffects[1]->Item, plain);
    EXPECT_EQ(Count("AllItems"), 1);

    // The blow kills the foe, and the time that follows lets both stolen items come back to the
    // machine.
    Use(Hero(), "Damage: 100");
    RunSeconds(2);
    EXPECT_EQ(Count("{ItemType: Combat}"), 2);
}

TEST_F(MachineActionTest, ItemsReactInTheMachineWhileTheirConditionsHold) {
    Drop(R"(StartValues: {Gain: 2}, MachineEffects: [
        {EffectTrigger: OnTurnEnd, EffectTarget: Enemies, Ability: {Ability: {Strength: Gain}}},
        {EffectTrigger: OnTurnEnd, Conditions: {IsSubmerged: {AnyLiquid: true}},
         Replace: {ItemReplacement: oar}, SpawnItems: {ItemToSpawn: tin_sword, SpawnAmount: 2.9}}])");
    Drop("MachineEffects: {EffectTrigger: OnTurnEnd, Explode: {Radius: 1, Strength: 1}}");
    // The hero is not submerged yet, so the first item strengthens the foe but is not replaced.
    // The second one explodes and is gone, which leaves one item.
    Play(Combatant::ExecuteStatusEffectsOnAll(OnTurnEnd, _random));
    EXPECT_EQ(Foe().Data->Strength, 2);
    EXPECT_EQ(Hero().Data->Strength, 0);
    EXPECT_EQ(Count("AllItems"), 1);

    Use(Hero(), "ChangeWater: {ChangeLevel: true, Level: 1}");
    // Gives the water time to rise before the condition is tested again. This time the item turns
    // into an oar, and the SpawnAmount of 2.9 yields 2 swords: it is rounded down, unlike
    // ItemAmount.
    RunSeconds(1);
    Raise(Hero(), OnTurnEnd);
    EXPECT_EQ(Count("{Items: oar}"), 1);
    EXPECT_EQ(Count("{Items: tin_sword}"), 2);
}

TEST_F(MachineActionTest, AnItemReactsOnceForEachCombatantOfItsKind) {
    AddPet();
    AddPet();
    Drop(
        "StartValues: {Gain: 2}, MachineEffects: {EffectTrigger: OnTurnEnd, EffectTarget: Pet, "
        "Ability: {Ability: {Strength: Gain}}}");
    Play(Combatant::ExecuteStatusEffectsOnAll(OnTurnEnd, _random));
    EXPECT_EQ(Hero().Data->Strength, 0);
    // With two pets the item reacts twice, but each reaction reaches one pet. If both reactions
    // reached both pets, each would have a strength of 4.
    for (const Engine::Ref<Pet>& pet : Encounter().Pets) {
        EXPECT_EQ(pet->Data->Strength, 2);
    }
}

TEST_F(MachineActionTest, AMysteryMachineIsFilledOnlyByWhatIsMeantForIt) {
    Stage(Parse<const RoomSetting*>(
              "{Name: Rooms/fight/Name, RoomType: MysteryClawMachine, Template: templates/rooms/boardwalk}"),
          {});
    for (const auto& [flag, added] : {std::pair("false", 0), {"true", 2}}) {
        // Empties the machine so that the second case does not count items from the first.
        ResetMachine();
        Use(Hero(), fmt::format("AddItem: {{Item: tin_sword, ItemAmount: 2, TriggerInMysteryRooms: {}}}", flag));
        EXPECT_EQ(Count("AllItems"), added) << flag;
    }
}

TEST_F(MachineActionTest, AGrabInAReactionGoesOnInRealFrames) {
    Use(Hero(), "AddItem: {Item: tin_sword, ItemAmount: 40}");
    RunSeconds(2);
    Afflict(Foe(), Effect("Abilities: {Trigger: OnTurnStart, Abilities: {ClawItems: {EnemyClaw: normal}}}"), 1);
    // The event returns before the claw has done any harm, so health is still 100 here. The damage
    // arrives while later frames run, which is why the last check waits for it.
    Raise(Foe(), OnTurnStart);
    EXPECT_EQ(Hero().Data->Health, 100);
    EXPECT_TRUE(RunUntil([] { return Run().Fighter->Health < 100; }, 30));
}

}  // namespace
}  // namespace Gameplay
