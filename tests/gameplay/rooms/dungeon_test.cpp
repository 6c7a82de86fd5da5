/*
 * Plays parts of a fight round by round and checks the order of events, the timing of items, and
 * the state left on the hero, pet and enemies. A test stages the enemies, may add pets or perks,
 * and then plays the phases of the encounter itself: player's turn start, turn end, enemy attack.
 * Collected items go straight into the display tube, past the claw machine, so the tests set the
 * use count and, where it matters, the first-item mark themselves. Events are recorded from Listen
 * on, and taking them empties the record for the next phase.
 */
#include "engine/core/time.h"
#include "engine/render/sprite_renderer.h"
#include "gameplay/items/collected_item_data.h"
#include "gameplay/map/room_setting.h"
#include "gameplay/npcs/npc.h"
#include "gameplay/settings/game_configuration.h"
#include "platforms/persistency/persistent_progress.h"
#include "platforms/runtime.h"
#include "support/fight_test.h"
#include "ui/hud/collected_item_display.h"

namespace Gameplay {
namespace {

class DungeonTest : public FightTest {
protected:
    /// Sends an item up the tube in the player's turn, and waits until it has been used.
    static void Collect(const std::string& fields) {
        const auto item = std::make_shared<CollectedItemData>(Item(fields));
        item->UseCount = 1;
        item->FirstItem = true;
        Machine().CollectedItemDisplay->AddItem(item);
        // A failed ASSERT here leaves this helper alone; the calling test carries on with its next
        // line.
        ASSERT_TRUE(RunUntil([] { return !Machine().CollectedItemDisplay->HasItemsLeft(); }));
    }
};

TEST_F(DungeonTest, ARoundRaisesItsEventsInOrder) {
    // The attack has an empty ability, so the enemies go through a whole turn and raise its events
    // without changing anyone's state.
    const std::string idles = "Attacks: {EnemyAbilities: {}}";
    Stage({idles, idles});
    AddPet();
    Listen();
    Play(Encounter().EnterRoom(_random));
    EXPECT_EQ(TakeEvents(), (Lines{"hero OnRoomEnter", "hero OnCombatStart", "pet OnCombatStart", "foe0 OnCombatStart",
                                   "foe1 OnCombatStart"}));
    Play(Encounter().PlayerTurnStart());
    EXPECT_EQ(TakeEvents(), (Lines{"hero OnTurnStart", "pet OnTurnStart", "hero OnFirstTurnStarted",
                                   "pet OnFirstTurnStarted", "foe0 OnFirstTurnStarted", "foe1 OnFirstTurnStarted",
                                   "hero AfterTurnStart", "pet AfterTurnStart"}));
    // The item also has pet abilities, so the pet raises its own first-use and ability events
    // after everyone has heard of the player's item.
    Collect("HasPetAbilities: true");
    EXPECT_EQ(TakeEvents(), (Lines{"hero OnFirstCollectedItemUsed", "hero OnAbilityUse", "hero OnPlayerItemUsed",
                                   "pet OnPlayerItemUsed", "foe0 OnPlayerItemUsed", "foe1 OnPlayerItemUsed",
                                   "pet OnFirstCollectedItemUsed", "pet OnAbilityUse"}));
    Play(Encounter().PlayerTurnEnd());
    EXPECT_EQ(TakeEvents(), (Lines{"hero OnTurnEnd", "pet OnTurnEnd", "hero AfterTurnEnd", "pet AfterTurnEnd"}));
    Play(Encounter().EnemyAttack());
    // The enemies act from the last to the first, and each phase runs through all of them before
    // the next begins: both turn starts, both abilities, both turn ends.
    EXPECT_EQ(TakeEvents(), (Lines{"foe1 OnTurnStart", "foe1 AfterTurnStart", "foe0 OnTurnStart", "foe0 AfterTurnStart",
                                   "foe1 OnAbilityUse", "foe0 OnAbilityUse", "foe1 OnTurnEnd", "foe0 OnTurnEnd"}));
    Play(Encounter().PlayerTurnStart());
    // The second round has no first-turn events, which belong to the start of the fight.
    EXPECT_EQ(TakeEvents(),
              (Lines{"hero OnTurnStart", "pet OnTurnStart", "hero AfterTurnStart", "pet AfterTurnStart"}));
}

TEST_F(DungeonTest, ReactionsBeforeTheFirstTurnStillHaveChanceToDrawFrom) {
    Stage({"", ""});
    AddPerk(
        "PerkAbilities: {Trigger: OnClawMachineFill, Abilities: {Damage: {DamageAmount: 1, Target: RandomTarget}}}");
    Play(Encounter().ClawMachineFilled());
    // Chance decides which enemy is hit, so the sum is checked: 2 × 100 health less 1 damage.
    EXPECT_EQ(FoeHealth()[0] + FoeHealth()[1], 199);
}

TEST_F(DungeonTest, FillerItemsFollowEachOtherFasterThanOthers) {
    // A combat item waits out the whole delay and a moment more; a filler a tenth of it and the moment.
    struct Case {
        const char* Type;
        double Gap;
    };
    const double delay = Platforms::Runtime::Configuration->CombatDelay;
    for (const Case& c : std::vector<Case>{{"Combat", delay + 0.1}, {"Filler", delay * 0.1 + 0.1}}) {
        // A fresh stage for each case. The loop below relies on the hero starting without
        // strength.
        Stage();
        Play(Encounter().PlayerTurnStart());
        for (int i = 0; i < 2; ++i) {
            const auto item = std::make_shared<CollectedItemData>(
                Item(std::string("Type: ") + c.Type + ", Abilities: {Strength: 1}"));
            item->UseCount = 1;
            Machine().CollectedItemDisplay->AddItem(item);
        }
        std::vector<double> used;
        ASSERT_TRUE(RunUntil([&used] {
            // Each item adds 1 strength, so strength above the number of recorded times means
            // another item has just been used. With one time noted, the next is taken when
            // strength reaches 2.
            if (Hero().Data->Strength > static_cast<double>(used.size())) {
                used.push_back(Engine::Time::Now());
            }
            return used.size() == 2;
        }));
        // The tolerance allows for use being noticed at the next check and not at the exact
        // moment.
        EXPECT_NEAR(used[1] - used[0], c.Gap, 0.04) << c.Type;
    }
}

TEST_F(DungeonTest, AnEatenItemIsNotUsedButStillGivesItsRewards) {
    AddPet("ConsumeItems: true, ItemsToBeConsumed: AllItems");
    Play(Encounter().PlayerTurnStart());
    Listen();
    Collect(R"(Abilities: {Damage: 5}, GivesRewardWhenCollected: true,
        ItemRewards: [{RewardType: SpecificItem, Item: tin_sword}, {RewardType: RandomItemFromList}])");
    // The pet ate the item, so its 5 damage never reached the enemy.
    EXPECT_EQ(Foe().Data->Health, 100);
    EXPECT_EQ(std::ranges::count(TakeEvents(), "pet OnPlayerConsumedItem"), 1);
    // Two rewards are listed, but the second names no list to draw from and yields nothing, which
    // leaves the sword.
    EXPECT_EQ(Encounter().RewardItems.size(), 1U);
}

TEST_F(DungeonTest, BlockLastsOneRoundUnlessSomethingKeepsIt) {
    Stage({"", ""});
    Pet& pet = AddPet();
    Afflict(Foe(1), Effect("SpecialEffect: BlockNotReset"), 1);
    // Sets everyone to 8 block before each round, so the results do not build on each other. The
    // values come back as hero, pet, first enemy, second enemy.
    const auto blockAfterRound = [&](double retained) {
        Run().Fighter->RetainedBlock = retained;
        Hero().Data->Block = pet.Data->Block = Foe(0).Data->Block = Foe(1).Data->Block = 8;
        Play(Encounter().EnemyAttack());
        return std::vector{Hero().Data->Block, pet.Data->Block, Foe(0).Data->Block, Foe(1).Data->Block};
    };
    EXPECT_EQ(blockAfterRound(0), (std::vector<double>{0, 0, 0, 8}));
    // Half of the hero's 8 is kept, which gives 4. The share is the fighter's alone and does not
    // help the pet.
    EXPECT_EQ(blockAfterRound(0.5), (std::vector<double>{4, 0, 0, 8}));
    AddPerk("SpecialPerkEffects: {SpecialEffect: BlockNotReset}");
    // The perk keeps the hero's full block even with a retained share of 0, and again leaves the
    // pet out. The second enemy keeps its 8 throughout because of its own effect.
    EXPECT_EQ(blockAfterRound(0), (std::vector<double>{8, 0, 0, 8}));
}

TEST_F(DungeonTest, EnemiesStopOnceTheFighterIsDown) {
    Stage(
        {"Attacks: {EnemyAbilities: {Ability: {Strength: 1}}}", "Attacks: {EnemyAbilities: {Ability: {Damage: 500}}}"});
    Play(Encounter().EnemyAttack());
    EXPECT_TRUE(Encounter().HasFinishedRoom());
    // The second enemy acts first and its 500 damage ends the fight. The first never gets its
    // turn, so its strength stays at 0.
    EXPECT_EQ(Foe(0).Data->Strength, 0);
}

TEST_F(DungeonTest, OnlyKillingTheFarthestOfSeveralFirstCountsAsDefeatingTheLastEnemy) {
    const auto countsAfter = [this](const Lines& enemies, const std::vector<int>& victims) {
        Stage(enemies);
        // Cleared for each case, as a mark left by the first would make the others look true.
        Run().HasDefeatedLastEnemy = false;
        for (const int victim : victims) {
            Strike(Foe(victim), {.Attacker = &Hero(), .Amount = 100});
        }
        return Run().HasDefeatedLastEnemy;
    };
    // Enemy 0 is the one that counts, and it must be the first to fall. In the second case enemy 2
    // dies before it, and in the third it has no companions. A strike of 100 takes a whole health
    // bar.
    EXPECT_TRUE(countsAfter({"", ""}, {0}));
    EXPECT_FALSE(countsAfter({"", "", ""}, {2, 0}));
    EXPECT_FALSE(countsAfter({""}, {0}));
}

TEST_F(DungeonTest, OnlyTheMatchingKeyFreesTheCaptive) {
    Platforms::PersistentGameData& progress = Platforms::Runtime::Progress->ProgressData;
    // Fixes which key fits, so that the test does not depend on stored progress.
    progress.MatchingCaptiveKey = "right";
    Stage(Engine::Content().Find<RoomSetting>("key_room"), {});
    const NPC& captive = *Encounter().NPC;
    const Engine::SceneObject& cage = *captive.Owner().Find("captive_static");
    Play(Encounter().PlayerTurnStart());

    Collect("PersistentId: wrong, IsCaptiveKey: true");
    // A wrong key is used up and remembered, but the cage stays.
    EXPECT_EQ(progress.UsedCaptiveKeys, Lines{"wrong"});
    EXPECT_FALSE(Run().HasRescuedCaptive);
    EXPECT_TRUE(cage.IsActiveSelf());

    Collect("PersistentId: right, IsCaptiveKey: true");
    // Gives the rescue time to play out before the cage and the captive's new picture are checked.
    RunSeconds(3);
    EXPECT_TRUE(Run().HasRescuedCaptive);
    EXPECT_FALSE(cage.IsActiveSelf());
    EXPECT_EQ(captive.Renderer->Sprite, captive.Data.Setting->PerformAbilityAnimation.EnemySprite);
}

TEST_F(DungeonTest, AStandInHostsTheRoomOfWhoeverIsPlaying) {
    for (const auto& [owner, host] : {std::pair{"badger", "smith_standin"}, {"tinker", "smith"}}) {
        Stage(Parse<const RoomSetting*>(std::string(R"({Name: Rooms/fight/Name, RoomType: UpgradeSmith,
            Template: templates/rooms/smith, NPC: smith, ReplacementNPC: smith_standin, UnlockedCharacter: )") +
                                        owner + "}"),
              {});
        EXPECT_EQ(Encounter().NPC->Data.Setting->AssetName(), host);
        // A room staged without enemies counts as finished from the start, yet no fight has been
        // won in it, so the two answers differ.
        EXPECT_TRUE(Encounter().HasFinishedRoom());
        EXPECT_FALSE(Encounter().IsFightOver());
    }
}

}  // namespace
}  // namespace Gameplay
