/*
 * Stages fights, has a combatant use abilities written as text and checks the health, block, coins
 * and events that follow. The fixture supplies the hero, pets and foes, and the tests set
 * multipliers directly on the run before the ability is used. Foe 0 stands farthest from the hero,
 * so lists of foe health read from far to near and an attack without a target lands on the last
 * entry. Combatants start with 100 health, and the expected numbers are what is left of it or what
 * was lost.
 */
#include <fmt/format.h>

#include "gameplay/abilities/item_effects/item_effect_setting.h"
#include "gameplay/settings/game_configuration.h"
#include "platforms/runtime.h"
#include "support/fight_test.h"

namespace Gameplay {
namespace {

using Healths = std::vector<double>;

class ActionTest : public FightTest {
protected:
    // Tests compare this with the amount at their start, since a run need not begin with none.
    static double Coins() { return Game::Instance->GetCurrency(Platforms::Runtime::Configuration->MainCurrency); }
};

TEST_F(ActionTest, TargetsAreChosenFromTheUsersSideOfTheStage) {
    enum class EUser { Hero, Pet, FarFoe };
    struct Case {
        EUser User;
        const char* Target;
        Healths Hit;  // The hero, an ordinary pet, an untargetable one in front of it, and the foes from the far end.
    };
    // The side is the user's: for a foe the pet in front is the first target, and with
    // TargetFriendlies it is the nearest foe. The untargetable pet is passed over by foes but hit
    // by Everyone.
    const std::vector<Case> cases{
        {EUser::Hero, "FirstTarget", {0, 0, 0, 0, 1}},
        {EUser::Hero, "LastTarget", {0, 0, 0, 1, 0}},
        {EUser::Hero, "AllTargets", {0, 0, 0, 1, 1}},
        {EUser::Hero, "Attacker", {0, 0, 0, 0, 0}},
        {EUser::Hero, "Everyone, ExcludeSelf: true", {0, 1, 1, 1, 1}},
        {EUser::Hero, "AllTargets, TargetFriendlies: true, SkipUntargetablePets: true", {1, 1, 0, 0, 0}},
        {EUser::Pet, "LastTarget, TargetFriendlies: true", {1, 0, 0, 0, 0}},
        {EUser::FarFoe, "FirstTarget", {0, 1, 0, 0, 0}},
        {EUser::FarFoe, "Fighter", {1, 0, 0, 0, 0}},
        {EUser::FarFoe, "AllTargets", {1, 1, 0, 0, 0}},
        {EUser::FarFoe, "FirstTarget, TargetFriendlies: true", {0, 0, 0, 0, 1}},
    };
    for (const Case& c : cases) {
        // A new stage for each case, so that losses do not add up.
        Stage({"", ""});
        const std::vector<Combatant*> cast{&Hero(), &AddPet(), &AddPet("CannotBeTargetedByEnemies: true"), &Foe(0),
                                           &Foe(1)};
        // The cast has the second pet at index 2, so the far foe must be mapped to 3, while the
        // hero and the first pet match their enum values. Target may carry further fields after a
        // comma, which land in the same braces.
        Use(*cast[c.User == EUser::FarFoe ? 3 : static_cast<int>(c.User)],
            fmt::format("Damage: {{DamageAmount: 1, Target: {}}}", c.Target));
        Healths hit;
        for (const Combatant* member : cast) {
            hit.push_back(member->Data->MaxHealth - member->Data->Health);
        }
        EXPECT_EQ(hit, c.Hit) << c.Target;
    }
}

TEST_F(ActionTest, PerksRedirectTheFightersAttacksAndSpikes) {
    Stage({"", ""});
    AddPerk("SpecialPerkEffects: [{SpecialEffect: AttackFarthestEnemy}, {SpecialEffect: SpikesDealAreaDamage}]");
    Use(Hero(), "Damage: 10");
    Use(AddPet(), "Damage: 1");
    // The perk sends only the hero's own attack to the far foe. The pet still hits the near one.
    EXPECT_EQ(FoeHealth(), (Healths{90, 99}));

    Afflict(Hero(), Effect(R"(IsSpikes: true, Abilities: {Trigger: OnGettingAttacked, Abilities: {
        Damage: {Target: Attacker, DamageAmount: 1, DontTriggerOnAttackEffects: true}}})"),
            5);
    Strike(Hero(), {.Attacker = &Foe(), .Amount = 1});
    // Five stacks of 1 damage hit both foes, although the ability names only the attacker.
    EXPECT_EQ(FoeHealth(), (Healths{85, 94}));
}

TEST_F(ActionTest, ThePreviousTargetCountsWhileItLives) {
    const std::string followUp = "Block: {BlockAmount: 3, Target: PreviousTarget}";
    Stage({"", ""});
    // The block is written first but takes effect after the damage, which is what makes the far
    // foe the previous target.
    Use(Hero(), followUp + ", Damage: {DamageAmount: 1, Target: LastTarget}");
    EXPECT_EQ(Foe(0).Data->Block, 3);
    Use(Hero(), followUp + ", Damage: 100");
    // The near foe died from the damage, so it gets no block, and no one takes its place as the
    // previous target.
    EXPECT_EQ(Foe(1).Data->Block, 0);

    Use(Hero(), "Damage: 1");
    Stage();
    RunFrames();
    Use(Hero(), followUp);
    // The foe hit before belongs to the earlier fight. Neither its successor nor the hero may get
    // the block instead.
    EXPECT_EQ(Foe().Data->Block + Hero().Data->Block, 0);
}

TEST_F(ActionTest, DamageIsWorkedOutInItsFixedOrder) {
    struct Case {
        const char* What;
        const char* Damage;
        const char* Modifications;
        int Count;
        const char* OnHero;
        Healths Lost;
    };
    // The spread takes half of the damage as it stands at that point in the list. Adding first
    // gives (6 + 2 + 2) x 0.5 x 1.5 = 7.5, rounded to 8, and spreading first gives (6 + 2) x 0.5 x
    // 1.5 = 6.
    const char* const addThenSpread = "[!IncreaseDamage {Amount: 2}, !SpreadDamage {Multiplier: 0.5}]";
    const char* const spreadThenAdd = "[!SpreadDamage {Multiplier: 0.5}, !IncreaseDamage {Amount: 2}]";
    // The hero has 2 strength, the run multiplies by 1.5, and a critical hit doubles.
    const std::vector<Case> cases{
        {"(6 + 2) x 1.5", "6", "[]", 1, "", {0, 12}},
        {"halves go to even", "1", "[]", 1, "", {0, 4}},
        {"never below nothing", "-9", "[]", 1, "", {0, 0}},
        {"no strength", "6, IgnoreAttackDamageModifiers: true", "[]", 1, "", {0, 9}},
        {"no multiplier, no spread", "6, IgnoreDamageModifiers: true", addThenSpread, 1, "", {0, 10}},
        {"spread of the raised damage", "6", addThenSpread, 1, "", {8, 15}},
        {"spread of the plain damage", "6", spreadThenAdd, 1, "", {6, 15}},
        {"an effect twice", "6", "!IncreaseDamage {Amount: 2, Multiply: true}", 2, "", {0, 48}},
        {"critical, spread too", "6, CanCrit: true, BaseCritChance: 100", addThenSpread, 1, "", {15, 30}},
        {"weakened", "6", "[]", 1, "SpecialEffect: ReduceDamageDealt, DamageReductionPercentage: 25", {0, 9}},
        {"weakened to nothing",
         "6",
         "[]",
         1,
         "SpecialEffect: ReduceDamageDealt, DamageReductionPercentage: 150",
         {0, 0}},
        {"enraged", "6", "[]", 1, "SpecialEffect: IncreaseDamageDealt, DamageDealtIncreasePercentage: 50", {0, 18}},
        {"chilled", "6", "[]", 1, "SpecialEffect: DecreaseAttackDamage, AbsoluteAttackDamageDecrease: 4", {0, 6}},
    };
    for (const Case& c : cases) {
        Stage({"", ""});
        Hero().Data->Strength = 2;
        Run().DamageMultiplier = 1.5;
        Run().CriticalDamageMultiplier = 2;
        // Cases without a status still apply an empty one, which changes nothing.
        Afflict(Hero(), Effect(c.OnHero), 1);
        const auto item = Item(fmt::format("Abilities: {{Damage: {{DamageAmount: {}}}}}", c.Damage));
        // The item gets this one effect in place of any others, and Count says how often its
        // modifications are applied.
        item->ActiveEffects = {
            Parse<const ItemEffectSetting*>(fmt::format("{{ItemModifications: {}}}", c.Modifications))->GenerateData()};
        item->ActiveEffects[0]->Count = c.Count;
        Play(Hero().Use(item, _random));
        EXPECT_EQ(FoeHealth(), (Healths{100 - c.Lost[0], 100 - c.Lost[1]})) << c.What;
    }
}

TEST_F(ActionTest, PetsAndEnemiesHaveMultipliersOfTheirOwn) {
    Run().DamageMultiplier = 3;
    Run().PetDamageMultiplier = 2;
    Use(Foe(), "Damage: {DamageAmount: 4, CanCrit: true, BaseCritChance: 100}", 1.5);
    // Only the factor of 1.5 passed in counts for a foe: 4 x 1.5 = 6. Neither the run's multiplier
    // of 3 nor the critical chance changes that.
    EXPECT_EQ(Hero().Data->Health, 94);
    Use(AddPet(), "Damage: 4");
    // A pet uses its own multiplier, 4 x 2 = 8, and not the run's 3.
    EXPECT_EQ(Foe().Data->Health, 92);
}

TEST_F(ActionTest, BlockStrengthAndHealingRoundUp) {
    CombatantData& hero = *Hero().Data;
    Run().BlockMultiplier = 1.5;
    Run().HealingMultiplier = 0.9;
    hero.Health = 50;
    Use(Hero(), "Block: 3, Strength: 2.1, Heal: 4");
    // 3 x 1.5 = 4.5 becomes 5, 2.1 becomes 3 and 4 x 0.9 = 3.6 becomes 4.
    EXPECT_EQ((Healths{hero.Block, hero.Strength, hero.Health}), (Healths{5, 3, 54}));
    Use(Hero(), "Block: {BlockAmount: 2, Multiply: true}, Strength: {StrengthAmount: 0.5, Multiply: true}");
    // Multiplying works on what is there and leaves out the run's block multiplier: 5 x 2 = 10,
    // and 3 x 0.5 = 1.5 becomes 2.
    EXPECT_EQ((Healths{hero.Block, hero.Strength}), (Healths{10, 2}));

    Pet& pet = AddPet();
    pet.Data->Health = 1;
    Use(pet, "Block: 3, Heal: {HealAmount: 10, Target: FirstTarget, TargetFriendlies: true}");
    // A pet's block is not multiplied, but its healing is: 10 x 0.9 = 9 for the hero. The pet is
    // not its own first target and stays at 1.
    EXPECT_EQ((Healths{pet.Data->Block, pet.Data->Health, hero.Health}), (Healths{3, 1, 63}));
}

TEST_F(ActionTest, ActionsRunInTheirOwnOrderWhateverOrderTheyAreWrittenIn) {
    // Damage comes first, then block, strength and healing, each reading what the one before has
    // left: 100 - 10, then 4 block, 4 strength and 4 healed make 94. Healing before the strength
    // is there would restore nothing.
    Use(Hero(),
        "Heal: !CombatantStat Strength, Strength: !CombatantStat Block, Block: 4, Damage: {Target: Self, DamageAmount: "
        "10}");
    EXPECT_EQ(Hero().Data->Health, 94);
}

TEST_F(ActionTest, StatusEffectsAreScaledGrownAndRemoved) {
    const auto* debuff = Effect("Type: Debuff, CanBeStacked: true");
    const auto* buff = Effect("CanBeStacked: true");
    Afflict(Foe(), debuff, 3);
    Afflict(Foe(), buff, 3);
    struct Step {
        const char* Action;
        double Multiplier, Debuff, Buff;
    };
    // The steps build on each other, starting from 3 of both. Adding 1.25 x 2 = 2.5 gives 2 more,
    // while removing 1.2 takes away 2. The maximum applies after scaling, so 9 x 2 adds only 1.
    for (const Step& step : std::vector<Step>{
             {"ApplyStatusEffect: {TargetEffects: AllActiveDebuffs, AddAmount: 1.25}", 2, 5, 3},
             {"ApplyStatusEffect: {TargetEffects: RandomActiveBuff, AddAmount: 3, Multiply: true}", 1, 5, 9},
             {"ApplyStatusEffect: {TargetEffects: AllActiveBuffs, AddAmount: 9, HasMaximumAfterScaling: true, Maximum: "
              "1}",
              2, 5, 10},
             {"ApplyStatusEffect: {TargetEffects: AllActiveBuffs, AddAmount: 6, ReplaceExistingStacks: true, "
              "CalculateAddAmountOnAttacker: true}",
              1, 5, 6},
             {"RemoveStatusEffect: {Target: FirstTarget, Filter: AllEffects, RemoveAmount: 1.2}", 1, 3, 4},
             {"RemoveStatusEffect: {Target: FirstTarget, Filter: AllBuffs, RemoveAmount: 1, IgnoreMultiplier: true}", 9,
              3, 3},
             {"RemoveStatusEffect: {Target: FirstTarget, Filter: AllDebuffs, RemoveAll: true}", 1, 0, 3}}) {
        Use(Hero(), step.Action, step.Multiplier);
        EXPECT_EQ(Foe().GetStatusEffectCount(debuff), step.Debuff) << step.Action;
        EXPECT_EQ(Foe().GetStatusEffectCount(buff), step.Buff) << step.Action;
    }
}

TEST_F(ActionTest, AnItemKeepsWhatItsAbilityMakesOfItsValues) {
    const auto item = Item(R"(StartValues: {Damage: 2}, RepeatAbilities: true, NumberOfAbilityRepetitions: 3,
        Abilities: {Damage: Damage, ChangeBaseValue: {BaseValue: Damage, ChangeAmount: 2, Multiply: true}})");
    Play(Hero().Use(item, _random));
    // Each repetition deals the current value and then doubles it, so the item is left with 16 for
    // its next use.
    EXPECT_EQ(Foe().Data->Health, 100 - 2 - 4 - 8);
    EXPECT_EQ(item->BaseValues[0].Value, 16);
}

TEST_F(ActionTest, OnlyIncomeIsMultipliedAndSpendingMayGoIntoDebt) {
    const double start = Coins();
    Run().CurrencyMultiplier = 1.5;
    Listen();
    Use(Hero(),
        "GiveCurrency: {Currency: coins, CurrencyAmount: 3}, SpendCurrency: {Currency: coins, CurrencyAmount: 500}");
    Use(Hero(), "GiveCurrency: {Currency: coins, CurrencyAmount: 2, DontTriggerCoinsAddedEvent: true}");
    // The income is 3 x 1.5 = 4.5, rounded up to 5, and later 2 x 1.5 = 3. The 500 is spent
    // unmultiplied, even if that takes the total below zero.
    EXPECT_EQ(Coins(), start + 5 - 500 + 3);
    // The second gift raises no event and is not counted here either.
    EXPECT_EQ(Run().CoinsAdded, 5);
    EXPECT_EQ(TakeEvents(),
              (Lines{"hero OnCoinsAdded", "foe0 OnCoinsAdded", "hero OnCoinsRemoved", "foe0 OnCoinsRemoved"}));
}

TEST_F(ActionTest, SummonedEnemiesFillTheFreeSpotsOnly) {
    const std::string summon = "SpawnEnemy: {PossibleEnemies: crab}";
    Stage({"", "", ""});
    Listen();
    // The stage is full, so nothing may appear.
    Use(Foe(0), summon);
    Play(Foe(1).Vanish());
    // There is a free spot now, but no enemy to choose from.
    Use(Foe(0), "SpawnEnemy: {}");
    EXPECT_EQ(TakeEvents(), Lines{});

    Use(Foe(0), summon);
    EXPECT_EQ(TakeEvents(), (Lines{"foe0 OnEnemySpawn", "foe1 OnEnemySpawn"}));
    ASSERT_EQ(Encounter().Enemies.size(), 3U);
    // The newcomer takes the place of the one that vanished, between the other two.
    EXPECT_EQ(Encounter().Enemies[1]->EnemyData()->Setting->AssetName(), "crab");
}

TEST_F(ActionTest, AnEnemyDiesAndPaysOnceAndAVanishingOneNever) {
    const double start = Coins();
    Stage({"CustomCoinReward: true, CoinReward: 50", "CustomCoinReward: true, CoinReward: 7"});
    Run().CurrencyMultiplier = 1.5;
    // The near foe is dead before the second action comes, and that must neither pay again nor
    // pass to the far foe.
    Use(Hero(), "Damage: 100, Kill: {}");
    Use(Hero(), "Kill: {Vanish: true}");
    RunSeconds(3);
    // Only the 7 is paid, 7 x 1.5 = 10.5 rounded up to 11. The vanished foe's 50 is not.
    EXPECT_EQ(Coins(), start + 11);
    EXPECT_EQ(Run().Statistics.GetStat(EStatisticType::EnemiesKilled, EStatisticScope::Turn), 1);
    EXPECT_TRUE(Engine::FindAll<Enemy>().empty());
    EXPECT_TRUE(Encounter().IsFightOver());
}

TEST_F(ActionTest, AReactionThatKillsTheFighterEndsTheFightAndLetsTheDeathPlay) {
    AddPerk("PerkAbilities: {Trigger: OnTurnStart, Abilities: {Kill: {Target: Self}}}");
    Raise(Hero(), AbilityTriggerType::OnTurnStart);
    // The fight is over at once, but the fighter's object remains until its death has been played,
    // and only then does the encounter let go of it.
    EXPECT_TRUE(Encounter().IsFightOver());
    EXPECT_EQ(Run().Fighter->Health, 0);
    ASSERT_TRUE(Encounter().Fighter);
    EXPECT_TRUE(RunUntil([] { return !Encounter().Fighter; }));

    // Whoever is left may still go through the motions.
    Use(Foe(), "Damage: 1, Block: {BlockAmount: 1, Target: Fighter}");
    // Ending the turn must also work when there is no fighter left.
    Play(Encounter().PlayerTurnEnd());
}

}  // namespace
}  // namespace Gameplay
