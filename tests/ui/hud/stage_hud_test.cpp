/*
 * Checks what the fight screen shows about the combatants: health bars, effect icons, tooltips,
 * flying numbers, portraits and item colours. The tests change the fight's data or play an action,
 * let some frames or seconds pass, and then read the widgets. That wait matters, because much of
 * the display catches up with the data only as time runs.
 */
#include "engine/core/time.h"
#include "engine/input/input_feed.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "gameplay/abilities/item_effects/item_effect_setting.h"
#include "gameplay/abilities/item_effects/update_item_effect_color.h"
#include "gameplay/fighters/skin_setting.h"
#include "gameplay/run/tool_tip.h"
#include "gameplay/settings/game_configuration.h"
#include "platforms/runtime.h"
#include "support/fight_test.h"
#include "ui/hud/combatants/combat_number_display.h"
#include "ui/hud/combatants/health_bar.h"
#include "ui/hud/combatants/stat_badges.h"
#include "ui/hud/combatants/status_effect_display.h"
#include "ui/view/animated_character.h"

namespace UI {
namespace {

using StageHudTest = FightTest;

TEST_F(StageHudTest, TheBarRoundsUpAndShowsOnlyWhatThereIs) {
    const HealthBar& bar = *Foe().HealthBar;
    EXPECT_FALSE(bar.Block->Owner().IsActiveSelf());
    EXPECT_FALSE(bar.Strength->Owner().IsActiveSelf());

    Gameplay::CombatantData& foe = *Foe().Data;
    // Written straight into the data, so the bar has to notice the change by itself.
    foe.Health = 0.4;
    foe.MaxHealth = 10;
    foe.Block = 2.5;
    foe.Strength = -1.5;
    RunFrames(2);
    // Rounding goes up, so a foe with 0.4 health does not look dead. The fill keeps the exact 0.4
    // / 10 = 0.04.
    EXPECT_EQ(bar.Text->Text(), "1/10");
    EXPECT_FLOAT_EQ(bar.Bar->FillAmount, 0.04f);
    EXPECT_EQ(bar.Block->BlockLabel->Text(), "3");
    // Up from -1.5 is -1, not -2.
    EXPECT_EQ(bar.Strength->StrengthLabel->Text(), "-1");
    EXPECT_TRUE(bar.Block->Owner().IsActiveSelf() && bar.Strength->Owner().IsActiveSelf());
}

TEST_F(StageHudTest, IconsFollowTheStacksUpToTenOfAKind) {
    const auto* debuff = Effect("Type: Debuff");
    // Hidden effects show no icon on the hero, but ShowOnEnemy makes an exception for a foe.
    const auto* tell = Effect("IsHidden: true, ShowOnEnemy: true");
    // Eleven stacks of one effect are one more than the icons allowed for it.
    for (int i = 0; i < 11; ++i) {
        Afflict(Foe(), debuff, 1);
    }
    Afflict(Foe(), tell, 1);
    Afflict(Hero(), tell, 1);
    EXPECT_EQ(Foe().HealthBar->Debuffs->Effects.size(), 10U);
    EXPECT_EQ(Foe().HealthBar->Buffs->Effects.size(), 1U);
    EXPECT_EQ(Hero().HealthBar->Buffs->Effects.size(), 0U);

    Use(Foe(), "RemoveStatusEffect: {Filter: AllEffects, RemoveAll: true}");
    // Looks through the bar's children, not its lists, so an icon left behind in the scene would
    // be found.
    EXPECT_TRUE(Foe().HealthBar->Owner().GetAllInChildren<StatusEffectDisplay>().empty());
}

TEST_F(StageHudTest, HoveringAnEnemyNamesItUntilItIsGone) {
    const Gameplay::ToolTip& tip = *Platforms::Runtime::Instance->MouseToolTip;
    // The foe stands in world space and the mouse in screen space, so the point goes through the
    // camera.
    Engine::InputFeed::MoveMouse(Gameplay::Game::Instance->Camera->WorldToScreen(Foe().Renderer->Bounds().Center()));
    RunFrames(3);
    EXPECT_TRUE(tip.IsShown());
    EXPECT_EQ(tip.Title->Text(), Foe().EnemyData()->Setting->Name.ToString());

    // The mouse stays where it is; the tooltip has to go because the foe does.
    Play(Foe().Vanish());
    RunSeconds(1);
    EXPECT_FALSE(tip.IsShown());
}

TEST_F(StageHudTest, ANumberComesBackFromThePoolAsGoodAsNew) {
    const CombatNumberDisplay& numbers = *Encounter().NumberDisplay;
    numbers.ShowCurrency({}, Platforms::Runtime::Configuration->MainCurrency, 5);
    // Kept across the wait, to tell later whether the same object is used again.
    const Engine::Ref<CombatNumber> number = Engine::FindFirst<CombatNumber>();
    EXPECT_EQ(number->Text->Text(), "+5");
    EXPECT_TRUE(number->Icon->Owner().IsActiveSelf());
    // Long enough for the number to finish and return to the pool.
    RunSeconds(4);

    numbers.Show({}, 7, ENumberType::Damage);
    RunFrames(2);
    // A single number, the very same object: nothing new was created. Its plus sign, icon and
    // colour must not survive from the currency.
    EXPECT_EQ(Engine::FindAll<CombatNumber>(), std::vector{number.Get()});
    EXPECT_EQ(number->Text->Text(), "7");
    EXPECT_EQ(number->Text->Color, numbers.DamageColor);
    EXPECT_FALSE(number->Icon->Owner().IsActiveSelf());
}

TEST_F(StageHudTest, EachBlowShowsWhatBlockTookAndWhatItCostInItsOwnColour) {
    const CombatNumberDisplay& numbers = *Encounter().NumberDisplay;
    using Shown = std::vector<std::pair<std::string, Engine::Color>>;
    struct Case {
        double Block, Amount;
        bool IsCrit;
        Shown Numbers;
        bool Punches;
    };
    // Block 4 against 7 shows 4 blocked and 3 lost. Block 9 swallows all 7, so no damage number
    // appears. The critical blow meets no block and is the one that punches.
    for (const Case& c : std::vector<Case>{
             {4, 7, false, {{"4", numbers.BlockColor}, {"3", numbers.DamageColor}}, false},
             {9, 7, false, {{"7", numbers.BlockColor}}, false},
             {0, 5, true, {{"5", numbers.CritDamageColor}}, true},
         }) {
        Stage();
        Hero().Data->Block = c.Block;
        Strike(Hero(), {.Attacker = &Foe(), .Amount = c.Amount, .IsCrit = c.IsCrit});
        // Short enough to catch a critical number while it is still enlarged.
        RunSeconds(0.1);
        Shown shown;
        bool punches = false;
        for (const CombatNumber* number : Engine::FindAll<CombatNumber>()) {
            shown.emplace_back(number->Text->Text(), number->Text->Color);
            punches = punches || number->Owner().LocalScale().x > 1.1f;
        }
        EXPECT_EQ(shown, c.Numbers) << c.Amount;
        EXPECT_EQ(punches, c.Punches) << c.Amount;
        // FindAll would count numbers still in flight towards the next case, so they get time to
        // go.
        RunSeconds(2);
    }
}

TEST_F(StageHudTest, APortraitAttacksOnceAndIdlesEvenWhilePaused) {
    const Gameplay::FighterData& fighter = *Run().Fighter;
    auto& portrait = Engine::SceneObject::Create("Portrait").Add<AnimatedCharacter>();
    // Stops game time before the portrait starts, so its animations must run on a clock that
    // ignores the scale.
    Engine::Time::SetScale(0.0f);
    portrait.Init(fighter.Setting, fighter.CurrentSkin);
    EXPECT_EQ(portrait.CurrentAnimation(), fighter.CurrentSkin->AttackAnimation);
    // The attack is not repeated: just past its length the portrait must be idle.
    RunSeconds(fighter.CurrentSkin->AttackAnimation.Duration() + 0.1);
    EXPECT_EQ(portrait.CurrentAnimation(), fighter.CurrentSkin->IdleAnimation);
}

TEST_F(StageHudTest, AnItemWearsTheColoursOfItsEffectsInTurn) {
    const auto item = Item("");
    // The middle effect brings no colour and must not take a turn between red and blue.
    for (const char* effect :
         {"{ChangeColor: true, ItemColor: ff0000}", "{}", "{ChangeColor: true, ItemColor: 0000ff}"}) {
        item->AddEffect(this, Parse<const Gameplay::ItemEffectSetting*>(effect)->GenerateData());
    }
    auto& picture = Engine::SceneObject::Create("Item").Add<Engine::SpriteRenderer>();
    picture.Owner().Add<Gameplay::UpdateItemEffectColor>().Init(item, &picture, true);
    // Looks at 1.5, 4.5 and 7.5 seconds, the middle of turns of three seconds: red, blue, then red
    // again.
    for (const float red : {1.0f, 0.0f, 1.0f}) {
        RunSeconds(1.5);
        EXPECT_EQ(picture.Material.OutlineColor.R, red);
        EXPECT_EQ(picture.Material.OutlineAlpha, 1.0f);
        RunSeconds(1.5);
    }
}

}  // namespace
}  // namespace UI
