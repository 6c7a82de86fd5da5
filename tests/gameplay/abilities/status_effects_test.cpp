/*
 * Checks how status effects pile up, wear off, react to events and outlive their giver. Each
 * effect is built from YAML text, put on a combatant with Afflict and set off by raising a trigger
 * on its carrier or on everyone. The results are read from the carrier's list of stacks, from its
 * health, block and strength, or from the recorded events. Loops over cases stage a new fight for
 * each one, so no stack carries over.
 */
#include "gameplay/settings/game_configuration.h"
#include "platforms/runtime.h"
#include "support/fight_test.h"

namespace Gameplay {
namespace {

using enum AbilityTriggerType;

// The damage grows with the stack that carries it: a stack of 3 takes 3 health from its carrier.
// It does not count as a direct attack.
constexpr const char* kHurt = "{Damage: {Target: Self, DamageAmount: 1, DontTriggerOnAttackEffects: true}}";

class StatusEffectTest : public FightTest {
protected:
    // Lists the amounts in the order the stacks are held, so a test sees both how many stacks
    // there are and how large each one is.
    static std::vector<double> Amounts(const Combatant& carrier) {
        std::vector<double> amounts;
        for (const auto& stack : carrier.Data->StatusEffects) {
            amounts.push_back(stack->Amount);
        }
        return amounts;
    }
};

TEST_F(StatusEffectTest, ASecondApplicationGrowsDoublesOrIsRefused) {
    // Amounts of 2, 0 and 3 are applied in turn. Stackable effects merge into 5, plain ones stay
    // apart as 2 and 3, and an effect allowed once keeps its first 2. Poison gains 10 with each
    // real application: 12 plus 13 is 25. The zero adds neither a stack nor the bonus, or poison
    // would reach 35.
    const std::vector<std::pair<const char*, std::vector<double>>> cases{
        {"CanBeStacked: true", {5}},
        {"", {2, 3}},
        {"CanOnlyBeOneEffect: true", {2}},
        {"CanBeStacked: true, IsPoison: true", {25}},
    };
    for (const auto& [fields, amounts] : cases) {
        Stage();
        Run().AdditionalPoison = 10;
        const StatusEffectSetting* effect = Effect(fields);
        for (const double amount : {2, 0, 3}) {
            Afflict(Foe(), effect, amount);
        }
        EXPECT_EQ(Amounts(Foe()), amounts) << fields;
    }
}

TEST_F(StatusEffectTest, StacksWearOffByTheirRule) {
    enum class ESource { Fighter, Pet };
    struct Case {
        const char* What;
        // Must end in a comma unless empty, because it is placed directly before the Abilities
        // key.
        const char* Fields;
        const char* Rule;
        ESource Source;
        const char* Perk;
        // The amount left after each full turn, starting from 3. The last entry has to be 0, as
        // the stack must be gone once the list is through.
        std::vector<double> AfterEachTurn;
    };
    // The stack keeps its full amount for two triggers and goes as a whole on the third.
    const char* const waits = "RemoveOnTrigger: true, RequiresMultipleTriggersToRemove: true, TriggerCount: 3";
    const std::vector<Case> cases{
        {"by one", "", "ReduceAmountOnTrigger: true, RemoveOnTrigger: true", ESource::Fighter, "None", {2, 1, 0}},
        {"at once", "IsFire: true,", "RemoveOnTrigger: true", ESource::Fighter, "None", {0}},
        {"after three", "", waits, ESource::Fighter, "None", {3, 3, 0}},
        {"a pet's lingers", "", "RemoveOnTrigger: true", ESource::Pet, "None", {3, 0}},
        {"fire lingers with its perk",
         "IsFire: true,",
         "RemoveOnTrigger: true",
         ESource::Fighter,
         "PersistentFire",
         {3, 0}},
        {"but nothing else does", "", "RemoveOnTrigger: true", ESource::Fighter, "PersistentFire", {0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        Stage();
        AddPerk(std::string("SpecialPerkEffects: {SpecialEffect: ") + c.Perk + "}");
        const auto* effect = Effect(std::string(c.Fields) + "Abilities: {Trigger: OnTurnEnd, " + c.Rule + "}");
        Afflict(Foe(), effect, 3, c.Source == ESource::Pet ? static_cast<Combatant*>(&AddPet()) : &Hero());
        for (const double amount : c.AfterEachTurn) {
            Raise(Foe(), OnTurnStart);
            Raise(Foe(), OnTurnEnd);
            EXPECT_EQ(Foe().GetStatusEffectCount(effect), amount);
        }
        // A count of 0 could also come from an empty stack that is still listed, so the list
        // itself is checked too.
        EXPECT_TRUE(Foe().Data->StatusEffects.empty());
    }
}

TEST_F(StatusEffectTest, FireThatGoesOutLeavesWaterForEachPerk) {
    AddPerk("SpecialPerkEffects: {SpecialEffect: TurnFireToWater}", 2);
    Afflict(Foe(), Effect("IsFire: true, Abilities: {Trigger: OnTurnStart, RemoveOnTrigger: true}"), 4);
    Raise(Foe(), OnTurnStart);
    // One stack remains, so the fire itself is gone. The next check shows that the whole 24
    // belongs to the configured soaked effect.
    EXPECT_EQ(Amounts(Foe()), std::vector<double>{24});
    EXPECT_EQ(Foe().GetStatusEffectCount(Platforms::Runtime::Configuration->SoakedEffect), 24);
}

TEST_F(StatusEffectTest, PoisonCountsAsItsGiversAndAnnouncesAKillOnce) {
    const auto* poison =
        Effect(std::string("IsPoison: true, Abilities: {Trigger: OnTurnStart, Abilities: ") + kHurt + "}");
    // The second enemy is still standing when the first one dies.
    Stage({"", ""});
    Afflict(Foe(), poison, 23, &Hero());
    // Strength and multiplier are set after the poison was applied and still count, since damage
    // is worked out when the stack triggers: 23 plus the hero's 2, times 2, is 50 of the foe's 100
    // health.
    Hero().Data->Strength = 2;
    Run().DamageMultiplier = 2;
    Raise(Foe(), OnTurnStart);
    EXPECT_EQ(Foe().Data->Health, 50);

    Listen();
    // This trigger takes the last 50 health. The next one meets a dead carrier and must not
    // announce the kill again, and the event goes to the hero who gave the poison.
    Raise(Foe(), OnTurnStart);
    Raise(Foe(), OnTurnStart);
    EXPECT_EQ(std::ranges::count(TakeEvents(), "hero OnEnemyDiedFromPoison"), 1);
}

TEST_F(StatusEffectTest, AStackOutlivesWhoeverGaveIt) {
    Afflict(Hero(), Effect(std::string("Abilities: {Trigger: OnTurnStart, Abilities: ") + kHurt + "}"), 3, &Foe());
    // While the giver is present its strength would add to the damage. Once it has vanished, the
    // stack deals its bare 3, leaving 97.
    Foe().Data->Strength = 50;
    Play(Foe().Vanish());
    RunSeconds(2);
    Raise(Hero(), OnTurnStart);
    EXPECT_EQ(Hero().Data->Health, 97);
}

TEST_F(StatusEffectTest, AStackRemovedMidEventStillReactsButIsNotRemovedTwice) {
    // Applied first, so that it clears the debuff before the debuff's own reaction to the same
    // event has its turn.
    Afflict(
        Hero(),
        Effect(
            "Abilities: {Trigger: OnTurnEnd, Abilities: {RemoveStatusEffect: {Filter: AllDebuffs, RemoveAll: true}}}"),
        1);
    Afflict(Hero(), Effect(R"(Type: Debuff, Abilities: [
        {Trigger: OnTurnEnd, RemoveOnTrigger: true, Abilities: {Block: 1}},
        {Trigger: OnStatusEffectRemoved, Abilities: {Strength: 1}}])"),
            4);
    Raise(Hero(), OnTurnEnd);
    // The block shows that the removed debuff still reacted. Its own RemoveOnTrigger then finds
    // nothing left to remove: a second removal would raise the strength to 2.
    EXPECT_EQ(Hero().Data->Block, 1);
    EXPECT_EQ(Hero().Data->Strength, 1);
}

TEST_F(StatusEffectTest, PerksReactBeforeTheDebtLevelAndStacksAndOnlyForTheirKind) {
    Afflict(Hero(), Effect("Abilities: {Trigger: OnTurnEnd, Abilities: {Strength: 1}}"), 1);
    Run().Difficulty.Abilities = {
        Parse<PerkAbilityTrigger>("{Trigger: OnTurnEnd, Abilities: {Strength: {StrengthAmount: 10, Multiply: true}}}")};
    // Added with 3, so the perk gives 3 times 2 strength. The difficulty's ability multiplies that
    // 6 by 10, and the stack adds 1 last, for 61. With the stack ahead of the multiplication it
    // would be 70.
    AddPerk("PerkAbilities: {Trigger: OnTurnEnd, Abilities: {Strength: 2}}", 3);
    AddPerk("PerkAbilities: {Trigger: OnTurnEnd, Target: Enemies, Abilities: {Strength: -4}}");
    Play(Combatant::ExecuteStatusEffectsOnAll(OnTurnEnd, _random));
    EXPECT_EQ(Hero().Data->Strength, 2 * 3 * 10 + 1);
    // The foe has -4 and not -40, so the multiplication does not reach it, nor does the hero's
    // perk.
    EXPECT_EQ(Foe().Data->Strength, -4);
}

TEST_F(StatusEffectTest, TheBackgroundFallsBackOnAnOlderStack) {
    const auto* first = Effect("HasBackgroundAnimation: true, BackgroundAnimation: [aura, status/burn]");
    const auto* second = Effect("HasBackgroundAnimation: true, BackgroundAnimation: [aura, status/frost]");
    Afflict(Foe(), first, 1);
    Afflict(Foe(), second, 1);
    EXPECT_EQ(Foe().CurrentBackgroundAnimation, second->BackgroundAnimation);
    // The newest stack decides the background. When it goes, the older one that is still there
    // takes over again, and the background is switched off after the last has gone.
    Play(Foe().RemoveStatusEffect(second, 1, _random));
    EXPECT_EQ(Foe().CurrentBackgroundAnimation, first->BackgroundAnimation);
    Play(Foe().RemoveStatusEffect(first, 1, _random));
    RunFrames();
    EXPECT_FALSE(Foe().Background->IsActiveSelf());
}

}  // namespace
}  // namespace Gameplay
