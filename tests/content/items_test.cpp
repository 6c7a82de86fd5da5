/*
 * Tries the game's items, perks and status effects in a staged fight and compares what changed
 * with a short text. Most tests call SetScene, use an item or raise a trigger, and then read
 * TakeChanges, which reports the differences since the last reading and moves the baseline on.
 * Tests of touching, sticking and magnetism skip the fight and let the machine's physics run
 * instead. Several tests walk through the whole configured item list, so newly added content is
 * covered without a new case.
 */
#include <functional>
#include <map>
#include <set>

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "gameplay/abilities/item_effects/item_effect_setting.h"
#include "gameplay/abilities/status_effects/status_effect_data.h"
#include "gameplay/abilities/status_effects/status_effect_setting.h"
#include "gameplay/items/item_material_setting.h"
#include "gameplay/items/pickup_item_data.h"
#include "gameplay/items/pickup_item_setting.h"
#include "gameplay/machines/claw_machine/claw_machine_box.h"
#include "gameplay/machines/claw_machine/pickup_item.h"
#include "gameplay/machines/liquid/water_level.h"
#include "gameplay/settings/game_configuration.h"
#include "platforms/runtime.h"
#include "playtest/harness/staging.h"
#include "support/fight_test.h"

namespace Gameplay {
namespace {

using Platforms::Runtime;
using Playtest::Named;

/// The game's own items, perks and status effects, each tried in the same fight.
class ItemsTest : public FightTest {
protected:
    using Figures = std::map<std::string, double>;

    /// Nothing is critical or lucky. The hero has 60 of 100 health, 10 block, 2 strength, 40 coins, 3 spikes, 2 focus
    /// and a dodge; a pet stands by. Of two foes the near one has 5 poison, 4 burn and 3 frost. The machine is 40% full
    /// and holds a sword, a shield, an oar and four fluff; the last grab brought three items.
    void SetScene() {
        Stage({"", ""});
        ResetMachine();
        AddPet();
        Hero().Data->Health = 60.0;
        Hero().Data->Block = 10.0;
        Hero().Data->Strength = 2.0;
        // So far below zero that ordinary bonuses do not lift either chance into play. Tests that
        // want luck or criticals set their own value after this.
        Run().CriticalChance = Run().LuckyChance = -1000;
        Run().Currencies[Runtime::Configuration->MainCurrency] = 40.0;
        for (const auto& [name, amount] : Figures{{"spikes", 3}, {"focus", 2}, {"dodge", 1}}) {
            Give(Hero(), name, amount);
        }
        for (const auto& [name, amount] : Figures{{"poison", 5}, {"burn", 4}, {"frost", 3}}) {
            Give(Foe(1), name, amount);
        }
        for (const char* name : {"tin_sword", "star_shield", "oar", "fluff", "fluff", "fluff", "fluff"}) {
            Drop(Named<PickupItemSetting>(name).GenerateData());
        }
        Water().UpdateWaterLevel(0.4f);
        Machine().NumberOfItemsThisTurn = 3;
        // Must stay last: what the setup itself changed would otherwise show up in the first
        // TakeChanges.
        _before = Measure();
    }

    static WaterLevel& Water() { return *Machine().ClawMachineBox->WaterLevel; }

    // The hero is named as the source whoever the carrier is, also for the foes' debuffs.
    void Give(Combatant& carrier, const std::string& effect, double amount) {
        Engine::RunSynchronously(carrier.ApplyStatusEffect(
            {.Source = &Hero(), .StatusEffect = &Named<StatusEffectSetting>(effect), .Amount = amount}, _random));
    }

    static void Drop(const std::shared_ptr<PickupItemData>& item) {
        Engine::RunSynchronously(Machine().AddItem(item, 0.0f));
    }

    /// Puts an item at rest, `x` units from the middle of the machine's floor.
    static PickupItem& Lay(const std::string& name, float x) {
        // The height lies kFloor, five units, below the box's own position.
        const Engine::Vec2 place = Machine().ClawMachineBox->Owner().Position() + Engine::Vec2(x, kFloor);
        Engine::RunSynchronously(Machine().AddItemsAtPosition(&Named<PickupItemSetting>(name), 1, 0, false, place));
        // Relies on the machine adding a new item at the end of its list.
        return *Machine().CurrentItems.back();
    }

    /// Drops an item in the midst of many others, and gives those that touch it once the pile has settled.
    static PickupList Bury(const std::string& name, const std::string& others) {
        ResetMachine();
        for (int i = 0; i < 60; ++i) {
            // The item under test is the 21st of 60, so it gets others both below and above it.
            Drop(Named<PickupItemSetting>(i == 20 ? name : others).GenerateData());
            RunFrames(2);
        }
        RunSeconds(2.0);
        // Index 20 is still the buried item only if the list keeps the order of dropping and
        // nothing before it has left the machine.
        const Engine::Ref<PickupItem> buried = Machine().CurrentItems.at(20);
        PickupList neighbours = Machine().CurrentItems;
        std::erase_if(neighbours, [&buried](const Engine::Ref<PickupItem>& item) {
            return item == buried || !item->MainCollider->IsTouching(*buried->MainCollider);
        });
        return neighbours;
    }

    // The pet's share runs after the hero's and needs a pet on the stage, which SetScene provides.
    void UseItem(const std::shared_ptr<PickupItemData>& item) {
        Engine::RunSynchronously(Hero().Use(item, _random));
        if (item->Setting->HasPetAbilities) {
            Engine::RunSynchronously(Encounter().Pets.front()->Use(item, _random));
        }
    }

    void Hear(Combatant& combatant, AbilityTriggerType trigger, Combatant* other = nullptr) {
        Engine::RunSynchronously(combatant.ExecuteStatusEffects(trigger, _random, other));
    }

    /// An item with the given values in place of its own, so that tuning does not disturb a test of its formula.
    static std::shared_ptr<PickupItemData> With(const std::string& name, const std::string& values) {
        auto item = Named<PickupItemSetting>(name).GenerateData();
        // The values are wrapped into a small piece of content and parsed like a real item, so
        // "Damage: 7" takes the same form here as in the content files. Only the base values are
        // taken over; the setting remains that of the named item.
        item->BaseValues = Item("StartValues: {" + values + "}")->BaseValues;
        return item;
    }

    /// What has changed since the scene was set or this was last asked, such as "hero.block+5 near.health-8".
    std::string TakeChanges() {
        Figures changes = Measure();
        // The exchange stores a copy of the new figures as the next baseline before any
        // subtraction, and loops over the old ones. A figure that has vanished is created as zero,
        // so an item that left the machine shows as 0 - 1 = -1.
        for (const auto& [name, value] : std::exchange(_before, changes)) {
            changes[name] -= value;
        }
        Lines words;
        // The map is sorted by name, so the words come out alphabetically, and expected texts must
        // be written in that order. Health going from 60 to 58 reads "hero.health-2".
        for (const auto& [name, change] : changes) {
            if (change != 0.0) {
                words.push_back(fmt::format("{}{:+}", name, change));
            }
        }
        return fmt::format("{}", fmt::join(words, " "));
    }

private:
    static constexpr float kFloor = -5.0f;

    static void MeasureCombatant(Figures& figures, const std::string& who, const CombatantData& values) {
        figures[who + ".health"] += values.Health;
        figures[who + ".block"] += values.Block;
        figures[who + ".strength"] += values.Strength;
        // Adds up the amounts, so several stacks of one effect appear as a single figure.
        for (const auto& stack : values.StatusEffects) {
            figures[who + "." + stack->Setting->AssetName()] += stack->Amount;
        }
    }

    Figures Measure() const {
        Figures figures{{"coins", Game::Instance->GetCurrency(Runtime::Configuration->MainCurrency)},
                        {"water", std::round(Water().GetWaterLevel() * 20.0f) * 5.0}};
        MeasureCombatant(figures, "hero", *Hero().Data);
        MeasureCombatant(figures, "far", *Foe(0).Data);
        MeasureCombatant(figures, "near", *Foe(1).Data);
        // All pets share one name, so their figures are summed.
        for (const Engine::Ref<Pet>& pet : Encounter().Pets) {
            MeasureCombatant(figures, "pets", *pet->Data);
        }
        for (const Engine::Ref<PickupItem>& item : Machine().CurrentItems) {
            ++figures["box." + item->Data->Setting->AssetName()];
            figures["box.transmuted"] += item->Data->HasBeenTransmuted() ? 1 : 0;
            // Effects on items are counted under the same prefix as the items themselves, so
            // "box." is followed by the name of either.
            for (const auto& effect : item->Data->ActiveEffects) {
                ++figures["box." + effect->Setting->AssetName()];
            }
        }
        return figures;
    }

    Figures _before;
};

// Runs each usable item plain and, where possible, upgraded, then leaves one in the machine over a
// turn end. Perks and skins are skipped, as they are not used in this way.
TEST_F(ItemsTest, EveryItemDoesSomethingAndItsUpgradeSomethingElse) {
    for (const PickupItemSetting* kind : Runtime::Configuration->Items) {
        if (kind->IsPerk() || kind->Type == EPickupItemType::Skin) {
            continue;
        }
        SCOPED_TRACE(kind->AssetName());
        std::string plainChanges;
        for (const bool upgraded : kind->CanBeUpgraded ? std::vector{false, true} : std::vector{false}) {
            SetScene();
            UseItem(kind->GenerateData(upgraded));
            const std::string changes = TakeChanges();
            const bool mayRollTheSame = upgraded && kind->AssetName() == "die";
            // On the first pass plainChanges is still empty, so the plain item has to change
            // something. On the second it holds the plain result, so the upgrade has to differ
            // from it. Items without abilities are exempt, and so is the upgraded die, whose roll
            // may come out the same.
            EXPECT_TRUE(changes != plainChanges || !kind->HasAbilities() || mayRollTheSame) << changes;
            plainChanges = changes;
        }
        Drop(kind->GenerateData());
        RunFrames(2);
        Hear(Hero(), AbilityTriggerType::OnTurnEnd);
        EXPECT_THAT(TakeErrors(), ::testing::IsEmpty());
    }
}

// Each row gives an item, the values put in place of its own and the exact report expected. A
// fresh scene per row keeps one item's effects out of the next.
TEST_F(ItemsTest, FormulasGiveWhatTheDescriptionsPromise) {
    const struct {
        std::string Item, Values, Changes;
    } cases[] = {
        {"boxing_glove", "Damage: 7, Bonus: 3", "near.health-15"},
        {"bass_drum", "Percent: 150, Cost: 3", "hero.block-3 near.health-17"},
        {"deck_chair", "Block: 2, Percent: 50", "hero.block+8"},
        {"prize_bell", "Strength: 1", "hero.strength+4"},
        {"corkscrew", "Damage: 5, Strength: 1", "near.health-7 near.strength-1"},
        {"toadstool", "Damage: 4, Bonus: 2", "near.health-16"},
        {"bellows", "Burn: 2, Factor: 2", "near.burn+8"},
        {"ice_skate", "Damage: 5, Bonus: 3", "far.health-10 near.health-10"},
        {"scissors", "Damage: 3, Bonus: 1, Times: 2", "near.health-14"},
        {"gold_tooth", "Damage: 5, Step: 9", "near.health-11"},
        {"coin_roll", "Price: 50, Damage: 1", "coins-40 near.health-42"},
        {"seam_ripper", "Damage: 6, Step: 4", "near.health-18"},
        {"sponge", "Block: 5, Bonus: 2", "hero.block+13 water-40"},
        {"feather_duster", "Damage: 1, Step: 3", "near.health-4"},
        {"quilt", "Block: 4, Bonus: 2", "hero.block+4"},
        {"fishing_rod", "Damage: 6, Alone: 16", "near.health-8"},
        {"shrimp_net", "Block: 2, Bonus: 2", "hero.block+8"},
        {"circus_cannon", "Damage: 6, Blast: 25", "near.health-33 pets.health-10"},
        {"fish_hook", "Damage: 13, Cost: 1", "hero.health-1 near.health-15"},
    };
    for (const auto& [item, values, changes] : cases) {
        SetScene();
        UseItem(With(item, values));
        EXPECT_EQ(TakeChanges(), changes) << item;
    }
}

TEST_F(ItemsTest, DebuffsBiteAndWearOff) {
    SetScene();
    Hear(Foe(1), AbilityTriggerType::OnTurnStart);
    Hear(Foe(1), AbilityTriggerType::OnTurnEnd);
    // Of the scene's stacks, the burn of 4 is gone, the frost of 3 is down to 1 and the poison of
    // 5 is down to 4.
    EXPECT_EQ(TakeChanges(), "near.burn-4 near.frost-2 near.health-13 near.poison-1");

    Give(Foe(0), "static", 2);
    Give(Foe(0), "static", 3);
    Give(Foe(0), "fuse", 20);
    // The health is lost on receiving the effects alone, since no trigger has been raised for this
    // foe yet.
    EXPECT_EQ(TakeChanges(), "far.fuse+20 far.health-7 far.static+5");
    // The fuse stays quiet for two turn ends and goes off at the third, taking its 20 stacks with
    // it. The empty reports also show that the static does not wear off meanwhile.
    for (const char* changes : {"", "", "far.fuse-20 far.health-20"}) {
        Hear(Foe(0), AbilityTriggerType::OnTurnEnd);
        EXPECT_EQ(TakeChanges(), changes);
    }

    Give(Foe(0), "frayed", 3);
    Use(Hero(), "Damage: {Target: LastTarget, DamageAmount: 8}");
    EXPECT_EQ(TakeChanges(), "far.frayed+3 far.health-15") << "more stacks last longer, but bite no harder";
}

TEST_F(ItemsTest, PerksThatOnlyContentReadsTakeEffect) {
    SetScene();
    Run().Perks = {With("nail_file", "Percent: 100"), With("hot_poker", ""), With("ballet_shoe", "Kept: 2"),
                   With("water_balloon", "")};
    Game::UpdatePerks();
    Give(Hero(), "spikes", 1);
    Give(Hero(), "dodge", 2);
    // Discards the report, so that the stacks just given do not appear in the next one.
    TakeChanges();

    Hear(Hero(), AbilityTriggerType::OnGettingAttacked, &Foe(0));
    EXPECT_EQ(TakeChanges(), "far.burn+2 far.health-8");
    Hear(Hero(), AbilityTriggerType::OnTurnStart);
    // One dodge from the scene and two given make three; the shoe keeps two, so one is lost.
    EXPECT_EQ(TakeChanges(), "hero.dodge-1");
    UseItem(With("alarm_clock", "Fuse: 1"));
    EXPECT_EQ(TakeChanges(), "far.soaked+5 near.fuse+1 near.soaked+5");
}

TEST_F(ItemsTest, TheMetronomeCountsItems) {
    SetScene();
    Run().Perks = {With("metronome", "Beat: 2, Fury: 1")};
    // With a beat of 2, the second and fourth events bring fury. The trigger is raised directly,
    // so no item's own effect gets into the report.
    for (const char* changes : {"", "hero.fury+1", "", "hero.fury+1"}) {
        Hear(Hero(), AbilityTriggerType::OnPlayerItemUsed);
        EXPECT_EQ(TakeChanges(), changes);
    }
}

// Nobody uses these items: they are dropped in, and the end of the hero's turn sets them off. An
// item that spends itself shows up as a loss in the box figures. In the sea mine's row, the 12
// damage first takes the 10 block and then 2 health.
TEST_F(ItemsTest, ItemsLeftInTheMachineActOnTheirOwn) {
    const struct {
        std::string Item, Values, Changes;
    } cases[] = {
        {"bath_bomb", "Blast: 12", "box.bath_bomb-1 far.health-12 near.health-12"},
        {"grow_capsule", "", "box.grow_capsule-1 box.sponge_dino+1"},
        {"paper_boat", "Afloat: 4", "hero.block+4"},
        {"lantern", "Glow: 2", ""},
        {"sea_mine", "Damage: 12", "box.sea_mine-1 hero.block-10 hero.health-2"},
    };
    for (const auto& [item, values, changes] : cases) {
        SetScene();
        Drop(With(item, values));
        // Gives the item time to come to rest or float before the turn ends. The reading after it
        // swallows the drop itself, which would show as one more item in the box.
        RunSeconds(1.5);
        TakeChanges();
        Hear(Hero(), AbilityTriggerType::OnTurnEnd);
        EXPECT_EQ(TakeChanges(), changes) << item;
    }
}

// Uses the same item twice, first with no chance of luck and then with certainty. The die's least
// and most are both 4, which takes the chance out of its plain roll.
TEST_F(ItemsTest, LuckyItemsDoSomethingElseWhenTheyGetLucky) {
    const struct {
        std::string Item, Values, Plain, Lucky;
    } cases[] = {
        {"die", "Least: 4, Most: 4, Jackpot: 20", "near.health-6", "near.health-22"},
        {"horseshoe", "Damage: 7, Jackpot: 13", "near.health-9", "far.health-15 near.health-15"},
        {"wishbone", "Block: 6, Jackpot: 12, Heal: 2", "hero.block+6", "hero.block+12 hero.health+2"},
    };
    for (const auto& [name, values, plain, lucky] : cases) {
        SetScene();
        const auto item = With(name, values);
        Run().LuckyChance = 0;
        UseItem(item);
        EXPECT_EQ(TakeChanges(), plain) << name;

        // The run, the item and the fighter's stacks only reach certainty together.
        Run().LuckyChance = item->AdditionalLuckyChance = 40;
        Give(Hero(), "charmed", 2);
        TakeChanges();
        UseItem(item);
        EXPECT_EQ(TakeChanges(), lucky) << name;
    }
}

// Lets a foe use the abilities of each collectable item and checks that nothing of the player's
// goes up.
TEST_F(ItemsTest, WhatAnEnemyGrabsNeverPaysThePlayer) {
    // Matches a rise only, through the plus sign after the name: "hero.health+5" fails the test,
    // while "hero.health-5" passes. Debuffs on the hero are not listed, so "hero.poison+2" passes
    // too.
    const auto paysThePlayer = ::testing::ContainsRegex(R"((coins|(hero|pets)\.(health|block|strength)|box\.dart)\+)");
    for (const PickupItemSetting* kind : Runtime::Configuration->Items) {
        if (kind->IsCollectableItem()) {
            SetScene();
            const auto item = kind->GenerateData();
            for (const Ability& ability : item->GetAbilities(true)) {
                Engine::RunSynchronously(ability.Use(Foe(0).PrepareItemAbility(item, _random)));
            }
            EXPECT_THAT(TakeChanges(), ::testing::Not(paysThePlayer)) << kind->AssetName();
        }
    }
}

// Nothing is used or triggered here; the buried item has to act on its neighbours while the pile
// falls and settles.
TEST_F(ItemsTest, ItemsReachEverythingThatTheyTouch) {
    const struct {
        std::string Item, Others, Result;
    } cases[] = {
        {"anvil", "tin_sword", "+"},
        {"blue_cheese", "fluff", "spore"},
        {"thimble", "star_shield", "reinforced"},
        {"whetstone", "tin_sword", "sharpened"},
        {"rainbow", "die", "blessed"},
        {"ghost_ship", "tin_sword", "haunted"},
    };
    for (const auto& [name, others, result] : cases) {
        const PickupList neighbours = Bury(name, others);
        // Without a neighbour the loop below would check nothing and the test would pass for no
        // reason.
        EXPECT_FALSE(neighbours.empty()) << name;
        for (const Engine::Ref<PickupItem>& neighbour : neighbours) {
            const PickupItemData& data = *neighbour->Data;
            // Builds texts such as "tin_sword+" for an upgraded neighbour. Effect names follow at
            // the end, so the expected effect must be the last one on the item.
            std::string state = data.Setting->AssetName() + (data.HasBeenUpgraded ? "+" : "");
            for (const auto& effect : data.ActiveEffects) {
                state += effect->Setting->AssetName();
            }
            EXPECT_THAT(state, ::testing::EndsWith(result)) << name;
        }
    }
}

TEST_F(ItemsTest, StickyItemsLiftWhatTheyTouch) {
    const struct {
        std::string Item, Other;
        bool Sticks;
    } cases[] = {{"lint_roller", "fluff", true}, {"lint_roller", "pearl", false}, {"barnacle", "pearl", true}};
    for (const auto& [name, other, sticks] : cases) {
        ResetMachine();
        const PickupItem& sticky = Lay(name, 0.0f);
        const PickupItem& neighbour = Lay(other, 0.6f);
        const float floor = neighbour.Position().y;
        for (int frame = 0; frame < 60; ++frame) {
            // The velocity is set again before each frame, as gravity and the weight of a carried
            // neighbour would otherwise slow the lift.
            sticky.RigidBody->SetVelocity({0.0f, 2.5f});
            RunFrames(1);
        }
        // The neighbour must end more than one unit above where it was laid to count as carried,
        // so a slight nudge does not pass for sticking.
        EXPECT_EQ(neighbour.Position().y > floor + 1.0f, sticks) << name << " and " << other;
    }
}

// The items start 1.4 units apart and have two seconds to meet. The shield is the counter-check
// that nothing else drives them together.
TEST_F(ItemsTest, TheMagnetPullsOnlyMetal) {
    for (const auto& [other, isPulled] : {std::pair("tin_sword", true), std::pair("star_shield", false)}) {
        ResetMachine();
        const PickupItem& magnet = Lay("magnet", 0.0f);
        const PickupItem& neighbour = Lay(other, 1.4f);
        RunSeconds(2.0);
        EXPECT_EQ(neighbour.MainCollider->IsTouching(*magnet.MainCollider), isPulled) << other;
    }
}

TEST_F(ItemsTest, PerksBendTheRunInTheUnitsOfTheirDescriptions) {
    // The figures below read through this reference, taken before the first Stage call, so
    // restaging has to keep the same run object.
    GameData& run = Run();
    const struct {
        std::string Perk, Values;
        std::function<double()> Figure;
        double Change;
    } cases[] = {
        {"season_ticket", "Percent: 20", [&] { return run.PriceReduction; }, 20},
        {"till", "Percent: 50", [&] { return run.CurrencyMultiplier; }, 0.5},
        {"free_go", "Claws: 1", [&] { return run.RewardClawCount; }, 1},
        {"catalogue", "Choices: 1", [&] { return run.MaxPerkChoiceCount; }, 1},
        {"crystal_ball", "Percent: 100", [&] { return run.FortuneMultiplier; }, 1},
        {"rubber_stamp", "Chance: 35", [&] { return run.DuplicationChance; }, 35},
        {"moustache", "Percent: 25", [&] { return run.DamageMultiplier; }, 0.25},
        {"stopwatch", "Seconds: 6", [&] { return run.ClawTimerActive ? run.ClawTimer : 0.0f; }, 6},
        {"monocle", "Percent: 50", [&] { return run.CriticalDamageMultiplier; }, 0.5},
        {"button_eye", "Chance: 15", [&] { return run.CriticalChance; }, 15},
        {"thin_thread", "Percent: 25", [&] { return run.HealingMultiplier; }, -0.25},
        {"flat_iron", "Percent: 25", [&] { return run.Fighter->RetainedBlock; }, 0.25},
        {"wax_polish", "Percent: 25", [&] { return run.BlockMultiplier; }, 0.25},
        {"ice_pick", "Percent: 8", [&] { return run.FrostDamageIncrease; }, 8},
        {"leaky_tap", "Water: 25", [&] { return run.MinimumWaterLevel; }, 0.25},
        {"big_hopper", "Items: 4", [&] { return run.MaxItemsPerRound; }, 4},
        {"lint_trap", "Fluff: 5", [&] { return run.FluffSpawnCount; }, -5},
        {"compass", "Percent: 50", [&] { return run.MagnetismMultiplier; }, 0.5},
        {"propeller_cap", "Seconds: 2", [&] { return run.PropellerTime; }, 2},
        {"safety_pin", "Chance: 35", [&] { return run.EtherealStayChance; }, 35},
        {"lucky_penny", "Chance: 20", [&] { return run.LuckyChance; }, 20},
        {"rosette", "Percent: 50", [&] { return run.PetDamageMultiplier; }, 0.5},
    };
    for (const auto& [perk, values, figure, change] : cases) {
        Stage();
        const double before = figure();
        run.Perks = {With(perk, values)};
        Game::UpdatePerks();
        // Compares exactly, which works because the fractions in the table, such as 0.25 and 0.5,
        // have exact binary forms. The table also fixes the unit of each figure: 20 percent is 20
        // for the price reduction, but 50 percent is 0.5 for the currency multiplier.
        EXPECT_EQ(figure() - before, change) << perk;
    }
}

// The first heal is critical as well and still gives the plain 4, so the doubling must come from
// the cap. From 60 health the two heals reach 72, well below the maximum of 100, so nothing is cut
// off.
TEST_F(ItemsTest, TheNursesCapDoublesACriticalHeal) {
    SetScene();
    Run().CriticalChance = 100.0;
    UseItem(With("felt_heart", "Heal: 4"));
    EXPECT_EQ(TakeChanges(), "hero.health+4");
    Run().Perks = {With("nurse_cap", "")};
    UseItem(With("felt_heart", "Heal: 4"));
    EXPECT_EQ(TakeChanges(), "hero.health+8");
}

// Raises each trigger that a perk listens to and checks that something changes. The listed
// exceptions are held to the opposite: if one of them starts to answer in this scene, the test
// fails until it is taken off the list.
TEST_F(ItemsTest, EveryPerkAnswersItsEvents) {
    // Their conditions do not hold in this scene, or what they change lies outside the fight.
    const std::set<std::string> waitForMore{"metronome",   "night_light",   "joke_fangs",     "growth_chart",
                                            "wombat_perk", "propeller_cap", "transmuter_perk"};
    for (const PickupItemSetting* kind : Runtime::Configuration->Items) {
        if (!kind->IsPerk()) {
            continue;
        }
        SCOPED_TRACE(kind->AssetName());
        SetScene();
        Run().Perks.push_back(kind->GenerateData());
        // Enough to reach every item in the machine: an effect may be offered to one that has no use for it.
        if (BaseValue* count = Run().Perks.back()->GetBaseValue("Count")) {
            count->Value = 3.0;
        }
        for (const PerkAbilityTrigger& reaction : kind->PerkAbilities) {
            // Gives perks that read the last heal or the coins moved something to work with. Set
            // again for each reaction, so that an earlier one cannot leave them at zero.
            Hero().Data->LastAttack.IncomingHeal = Run().CoinsAdded = Run().CoinsRemoved = 3.0;
            const CombatantList hearers{&Hero(), Encounter().Pets.front(), &Foe(1)};
            // The target's number is used as an index into the list above: 0 is the hero, 1 the
            // pet and 2 the near foe. The list must keep the order of that enum, and a higher
            // value throws.
            Hear(*hearers.at(static_cast<std::size_t>(reaction.Target)), reaction.Trigger, &Foe(0));
        }
        RunFrames(3);
        const bool answers = !kind->PerkAbilities.empty() && !waitForMore.contains(kind->AssetName());
        // Checked before UpdatePerks runs, so that changes from the update do not count as an
        // answer.
        EXPECT_EQ(!TakeChanges().empty(), answers);
        Game::UpdatePerks();
        EXPECT_THAT(TakeErrors(), ::testing::IsEmpty());
    }
}

}  // namespace
}  // namespace Gameplay
