/*
 * Reads values, unlock conditions and the tooltip from a fight that is really running, with
 * enemies in the dungeon and items in the claw machine. The fixture builds the same small deck and
 * enemy pair for each test, and the tests then look at the live objects or move the pointer over
 * them.
 */
#include "engine/render/camera.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "gameplay/abilities/status_effects/status_effect_data.h"
#include "gameplay/abilities/status_effects/status_effect_setting.h"
#include "gameplay/enemies/enemy.h"
#include "gameplay/fighters/fighter_data.h"
#include "gameplay/machines/claw_machine/claw_machine.h"
#include "gameplay/machines/claw_machine/pickup_item.h"
#include "gameplay/rooms/dungeon.h"
#include "gameplay/run/tool_tip.h"
#include "platforms/runtime.h"
#include "support/run_test.h"
#include "support/scene_test.h"

namespace {

using namespace Gameplay;

class LiveFight : public SceneTest {
protected:
    // The deck has to be set before the room is entered, since the machine is filled from it. The
    // five seconds let the enemies and items arrive before a test counts them.
    LiveFight() {
        TheRun().Items.clear();
        Playtest::Give({"oar", "oar", "tin_sword"});
        Playtest::EnterRoom(Box, EMapTileType::Fight, {"crab", "shrimp"});
        Box.RunSeconds(5.0);
    }

    // The text is parsed anew on each call and evaluated for the run's fighter, with no further
    // context.
    static double Evaluate(const std::string& tree) {
        return ReadContent<std::shared_ptr<CalculatedValue>>(tree)->GetValue(TheRun().Fighter.get(), {});
    }
};

TEST_F(LiveFight, AmountsAndUnlocksReadTheEnemiesAndTheMachine) {
    auto poison = std::make_shared<StatusEffectData>();
    poison->Setting = &Playtest::Named<StatusEffectSetting>("poison");
    poison->Amount = 4;
    // The enemy at the back of the list is the one that FirstEnemy finds below. The effect is
    // shared, so a later change to its Amount reaches the enemy.
    TheGame().Dungeon->Enemies.back()->Data->StatusEffects.push_back(poison);

    const std::vector<std::pair<std::string, double>> cases{
        {"!EnemyCount {}", 2},
        {"!EnemyCount {StatusEffect: poison}", 1},
        {"!StatusEffectCount poison", 0},
        {"!StatusEffectCount {StatusEffect: poison, Target: FirstEnemy}", 4},
        {"!StatusEffectCount {StatusEffect: poison, Target: LastEnemy}", 0},
        {"!ItemCount {Filter: {Items: oar}}", 2},
        {"!ItemCount {Filters: [{Items: [oar, tin_sword]}, {Materials: metal}]}", 1},
    };
    for (const auto& [tree, value] : cases) {
        EXPECT_EQ(Evaluate(tree), value) << tree;
    }
    const auto poisoned = ReadContent<std::shared_ptr<UnlockCondition>>(
        "!AnyEnemyValueCondition {Value: !StatusEffectCount poison, CompareValue: 4, DescriptionTerm: No Text}");
    EXPECT_TRUE(poisoned->Check(&TheRun()));
    poison->Amount = 3;
    EXPECT_FALSE(poisoned->Check(&TheRun()));
}

TEST_F(LiveFight, TheTooltipNamesTheItemUnderThePointerAfterAMomentAndStaysOnScreen) {
    const ToolTip& tooltip = *Platforms::Runtime::Instance->MouseToolTip;
    // The loop walks over a copy, because the frames run inside it may change the machine's own
    // list.
    for (const Engine::Ref<PickupItem>& item : std::vector(TheGame().ClawMachine->CurrentItems)) {
        if (item->Data->Setting->Type != EPickupItemType::Combat) {
            continue;
        }
        Engine::InputFeed::MoveMouse(TheGame().Camera->WorldToScreen(item->Owner().Position()));
        Box.RunFrames(3);
        // Three frames are too short for the tooltip to appear; half a second more is enough.
        EXPECT_EQ(tooltip.Canvas->Alpha, 0.0f);
        Box.RunSeconds(0.5);
        EXPECT_EQ(tooltip.Canvas->Alpha, 1.0f);
        EXPECT_EQ(tooltip.Title->Text(), item->Data->GetName());
        EXPECT_GE(tooltip.ToolTipRoot->ScreenRect().Min.y, 0.0f);

        // Moving to the corner hides the tooltip, so the next item starts from a hidden one again.
        Engine::InputFeed::MoveMouse({5.0f, 5.0f});
        Box.RunFrames(2);
        EXPECT_EQ(tooltip.Canvas->Alpha, 0.0f);
    }
}

}  // namespace
