/*
 * Follows a single hit, hostile effect or heal through everything that can change it: misses,
 * reflection, dodging, damage modifiers, block and health. Strike delivers a hit with chosen
 * properties, and Afflict prepares either side with effects beforehand. Listen starts the
 * recording of events and TakeEvents hands over those since the last call, so their exact order
 * can be compared. Several tests pick their amounts so that the final numbers tell which hit went
 * where.
 */
#include <cmath>

#include "support/fight_test.h"

namespace Gameplay {
namespace {

using HitTest = FightTest;

// Stackable, so the amount is the number of hits it can turn back.
constexpr const char* kReflect = "SpecialEffect: ReflectAttack, CanBeStacked: true";
constexpr const char* kMirror = "SpecialEffect: ReflectAllAttacks";
constexpr const char* kDodge = "SpecialEffect: AvoidAttack, CanBeStacked: true";
// A miss chance of 100 makes the miss certain and keeps the tests free of luck.
constexpr const char* kBlind = "SpecialEffect: IncreaseMissChance, MissChance: 100";
constexpr const char* kHalfAgain = "SpecialEffect: IncreaseDamageTaken, DamageTakenIncreasePercentage: 50";

TEST_F(HitTest, DamagePassesModifiersThenBlockThenHealth) {
    struct Case {
        const char* What;
        double Health, Block, Amount;
        bool IgnoreArmor;
        Lines Effects;
        double HealthAfter, BlockAfter;
    };
    // In the first case block takes 4 of the 7 and health the other 3. A hit of 2.3 leaves 7.7,
    // rounded up to 8. With half again as much damage, 10 becomes 15, block takes 5 and health
    // loses 10. Under the cap the 15 is cut to 1, leaving 19.
    const std::vector<Case> cases{
        {"block takes its share", 10, 4, 7, false, {}, 7, 0},
        {"block takes it all", 10, 9, 7, false, {}, 10, 2},
        {"armour is ignored", 10, 4, 7, true, {}, 3, 4},
        {"health is rounded up", 10, 0, 2.3, false, {}, 8, 0},
        {"an exact hit kills", 29, 0, 29, false, {}, 0, 0},
        {"health stops at nothing", 5, 0, 50, false, {}, 0, 0},
        {"more damage taken counts before block", 20, 5, 10, false, {kHalfAgain}, 10, 0},
        {"the cap comes last", 20, 0, 10, false, {"SpecialEffect: ReduceIncomingDamageTo1", kHalfAgain}, 19, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        Stage();
        Foe().Data->Health = c.Health;
        Foe().Data->Block = c.Block;
        // Applied in the order listed. The cap is listed before the increase, so its place in the
        // calculation does not follow from being applied last.
        for (const std::string& effect : c.Effects) {
            Afflict(Foe(), Effect(effect), 1);
        }
        Strike(Foe(), {.Attacker = &Hero(), .Amount = c.Amount, .IgnoreArmor = c.IgnoreArmor});
        EXPECT_EQ(Foe().Data->Health, c.HealthAfter);
        EXPECT_EQ(Foe().Data->Block, c.BlockAfter);
        // A combatant counts as dead exactly when its health has reached 0, including hits far
        // larger than needed.
        EXPECT_EQ(Foe().IsDead(), c.HealthAfter == 0);
    }
}

TEST_F(HitTest, ACriticalKillRaisesItsEventsInOrderAndTheDeadHearNoMore) {
    Foe().Data->Block = 5;
    Listen();
    // Marking the hit as critical does not enlarge it: of the 105, block takes 5 and the remaining
    // 100 kill. The critical figure below covers just the damage to health.
    Strike(Foe(), {.Attacker = &Hero(), .Amount = 105, .IsCrit = true});
    EXPECT_EQ(TakeEvents(),
              (Lines{"foe0 OnGettingAttacked", "hero OnAttack", "hero OnCriticalAttack", "hero OnSuccessfulAttack",
                     "foe0 OnBlock", "hero OnDealingHealthDamage", "foe0 OnReceivingHealthDamage",
                     "foe0 OnReceivingHealthDamageFromDirectAttack", "foe0 OnDeath"}));
    const AttackData& dealt = Hero().Data->LastAttack;
    EXPECT_EQ(dealt.TotalOutgoingDamage, 105);
    EXPECT_EQ(dealt.OutgoingCriticalHealthDamage, 100);
    EXPECT_TRUE(dealt.HasKilledEnemy);
    EXPECT_EQ(Foe().Data->LastAttack.BlockedDamage, 5);

    // Neither a further hit nor a heal may raise an event on the dead or change its health.
    Strike(Foe(), {.Attacker = &Hero(), .Amount = 1});
    Play(Foe().GetHealed(&Hero(), 5, false, _random));
    EXPECT_EQ(TakeEvents(), Lines{});
    EXPECT_EQ(Foe().Data->Health, 0);
}

TEST_F(HitTest, EachKindOfHitRaisesItsOwnEvents) {
    Listen();
    Hero().Data->Block = 7;
    // Block takes the whole hit, so it counts as a successful attack but raises no event about
    // health. The attack on the player is announced to both sides.
    Strike(Hero(), {.Attacker = &Foe(), .Amount = 7});
    EXPECT_EQ(TakeEvents(),
              (Lines{"hero OnGettingAttacked", "hero OnPlayerGettingAttacked", "foe0 OnPlayerGettingAttacked",
                     "foe0 OnAttack", "foe0 OnSuccessfulAttack", "hero OnBlock"}));

    // Without attack effects just the two health events are left. The block was used up by the hit
    // before, so this one goes through.
    Strike(Hero(), {.Attacker = &Foe(), .Amount = 1, .TriggerAttackEffects = false});
    EXPECT_EQ(TakeEvents(), (Lines{"foe0 OnDealingHealthDamage", "hero OnReceivingHealthDamage"}));

    // Hurting oneself raises an event of its own and none of the attack events, even though attack
    // effects are not switched off.
    Strike(Hero(), {.Attacker = &Hero(), .Amount = 1});
    EXPECT_EQ(TakeEvents(),
              (Lines{"hero OnDealingSelfDamage", "hero OnDealingHealthDamage", "hero OnReceivingHealthDamage"}));

    Afflict(Hero(), Effect(kBlind), 1);
    // A miss still announces the attack to both sides, but no successful attack follows and no
    // health is lost.
    Strike(Foe(), {.Attacker = &Hero(), .Amount = 9});
    EXPECT_EQ(TakeEvents(), (Lines{"foe0 OnGettingAttacked", "hero OnAttack"}));
    EXPECT_EQ(Foe().Data->Health, 100);
}

TEST_F(HitTest, ReflectionIsSpentBeforeDodgeAndOnlyOnDirectHits) {
    // Dodge is given first, which shows that the order of application does not decide which
    // defence is spent first.
    Afflict(Foe(), Effect(kDodge), 1);
    Afflict(Foe(), Effect(kReflect), 2);
    Strike(Foe(), {.Attacker = &Hero(), .Amount = 1, .TriggerAttackEffects = false});
    // Each amount is twice the one before, so every sum points to one set of hits. The indirect 1
    // goes straight to health and spends nothing. Then 2 and 4 are reflected, 8 is dodged and 16
    // lands.
    for (const double amount : {2, 4, 8, 16}) {
        Strike(Foe(), {.Attacker = &Hero(), .Amount = amount});
    }
    EXPECT_EQ(Hero().Data->Health, 100 - 2 - 4);
    EXPECT_EQ(Foe().Data->LastAttack.TotalDodgedDamage, 8);
    EXPECT_EQ(Foe().Data->Health, 100 - 1 - 16);
    EXPECT_TRUE(Foe().Data->StatusEffects.empty());
}

TEST_F(HitTest, TwoMirrorsDoNotPassAHitBackForever) {
    const StatusEffectSetting* reflect = Effect(kReflect);
    Afflict(Foe(), reflect, 1);
    Afflict(Foe(), Effect(kMirror), 1);
    Afflict(Hero(), Effect(kMirror), 1);
    // The foe sends the hit back and the hero's mirror lets it through, so the exchange ends after
    // one reflection.
    Strike(Foe(), {.Attacker = &Hero(), .Amount = 10});
    EXPECT_EQ(Hero().Data->Health, 90);
    EXPECT_EQ(Foe().Data->Health, 100);
    // The mirror that is not used up answers first, so the countable reflection is still there.
    EXPECT_EQ(Foe().GetStatusEffectCount(reflect), 1);
}

TEST_F(HitTest, TheFighterTakesWhatIsReflectedAtAnUntargetablePet) {
    Pet& pet = AddPet("CannotBeTargetedByEnemies: true");
    Afflict(Foe(), Effect(kReflect), 1);
    // The dodge does not help here: the hero takes the full 4 meant for the pet.
    Afflict(Hero(), Effect(kDodge), 1);
    Strike(Foe(), {.Attacker = &pet, .Amount = 4});
    EXPECT_EQ(pet.Data->Health, 10);
    EXPECT_EQ(Hero().Data->Health, 96);
}

TEST_F(HitTest, HostileEffectsAreMissedReflectedOrDodgedUnlessUnavoidable) {
    struct Case {
        const char* OnHero;
        const char* OnFoe;
        bool Unavoidable;
        // The stacks of the curse that end up on each side, out of the 3 sent at the foe.
        double LandsOnHero, LandsOnFoe;
    };
    // With a mirror on both sides the curse is turned back once and stays with the hero. An
    // unavoidable one ignores both the certain miss and the mirror.
    for (const Case& c : std::vector<Case>{{"", "", false, 0, 3},
                                           {kBlind, "", false, 0, 0},
                                           {"", kDodge, false, 0, 0},
                                           {"", kReflect, false, 3, 0},
                                           {kMirror, kMirror, false, 3, 0},
                                           {kBlind, kMirror, true, 0, 3}}) {
        SCOPED_TRACE(std::string(c.OnHero) + " against " + c.OnFoe);
        Stage();
        // An empty text gives an effect without any special behaviour, so cases without a defence
        // need no branch.
        Afflict(Hero(), Effect(c.OnHero), 1);
        Afflict(Foe(), Effect(c.OnFoe), 1);
        const StatusEffectSetting* curse = Effect("Type: Debuff");
        Play(Foe().ApplyStatusEffect(
            {.Source = &Hero(), .StatusEffect = curse, .Amount = 3, .Unavoidable = c.Unavoidable}, _random));
        EXPECT_EQ(Hero().GetStatusEffectCount(curse), c.LandsOnHero);
        EXPECT_EQ(Foe().GetStatusEffectCount(curse), c.LandsOnFoe);
    }
}

TEST_F(HitTest, HealingRoundsUpToTheMaximumAndBlockNeverGoesNegative) {
    CombatantData& hero = *Hero().Data;
    // 97 plus 0.5 is 97.5, rounded up to 98. The next 5 stop at the maximum of 100, yet the full 5
    // is recorded as the incoming heal.
    hero.Health = 97;
    Play(Hero().GetHealed(&Hero(), 0.5, false, _random));
    EXPECT_EQ(hero.Health, 98);
    Play(Hero().GetHealed(&Hero(), 5, false, _random));
    EXPECT_EQ(hero.Health, 100);
    EXPECT_EQ(hero.LastAttack.IncomingHeal, 5);

    Listen();
    // 3 minus 5 stops at 0. A change of 0 is announced as a decrease as well, which accounts for
    // the third event.
    for (const double change : {3, -5, 0}) {
        Play(Hero().IncreaseBlock(&Hero(), change, _random));
    }
    EXPECT_EQ(hero.Block, 0);
    EXPECT_EQ(TakeEvents(), (Lines{"hero OnBlockIncrease", "hero OnBlockDecrease", "hero OnBlockDecrease"}));
}

TEST_F(HitTest, FrostAddsToDamageTakenByEnemiesOnlyWithItsPerk) {
    const StatusEffectSetting* frost = Effect("IsFrost: true");
    Afflict(Foe(), frost, 3);
    Afflict(Hero(), frost, 3);
    // Set before the perk is there, so the 0 below shows that this value alone does nothing. With
    // the perk, 3 frost times 5 gives 15 percent.
    Run().FrostDamageIncrease = 5;
    EXPECT_EQ(Foe().Data->CalculateDamageTakenPercentageIncreaseFromStatusEffects(), 0);
    AddPerk("SpecialPerkEffects: {SpecialEffect: FrostIncreasesDamage}");
    EXPECT_EQ(Foe().Data->CalculateDamageTakenPercentageIncreaseFromStatusEffects(), 15);
    // The hero carries the same 3 frost and owns the perk, but frost adds to the damage of enemies
    // alone.
    EXPECT_EQ(Hero().Data->CalculateDamageTakenPercentageIncreaseFromStatusEffects(), 0);
}

}  // namespace
}  // namespace Gameplay
