/*
 * Plays an enemy's grab at the claw machine. UseEnemyClaw creates a claw and waits for its
 * routine, TakeCatch then takes the grabbed items out of the machine and counts them, and UseCatch
 * has the enemy use them one after another. These steps are coroutines, and the enemy, the claw or
 * an item may be gone after a wait, so they are tested again before the next step relies on them.
 */
#include "engine/render/sprite_renderer.h"
#include "gameplay/abilities/ability.h"
#include "gameplay/enemies/enemy.h"
#include "gameplay/fighters/fighter.h"
#include "gameplay/items/item_look.h"
#include "gameplay/items/pickup_item_data.h"
#include "gameplay/items/pickup_item_setting.h"
#include "gameplay/machines/claw_machine/claw_machine.h"
#include "gameplay/machines/claw_machine/claw_machine_box.h"
#include "gameplay/machines/claws/claw.h"
#include "gameplay/machines/claws/claw_setting.h"
#include "gameplay/rooms/dungeon.h"
#include "gameplay/run/game.h"
#include "gameplay/settings/game_configuration.h"
#include "platforms/runtime.h"
#include "ui/hud/combatants/combat_number_display.h"
#include "utils/array_utils.h"

namespace Gameplay {
namespace {

using Platforms::Runtime;

constexpr Engine::Vec2 kEntryOffset{0.0f, 5.0f};

// Where and how the enemy holds up the item that it uses.
constexpr float kPictureLead = 1.5f;
constexpr float kPictureHeightShare = 1.0f / 1.5f;
constexpr float kPictureSize = 50.0f;
constexpr float kPictureSeconds = 1.0f;

// Asked between uses, since an ability may have killed or removed either side. A missing fighter
// counts as a dead one.
bool CanGoOn(const Engine::Ref<Enemy>& enemy) {
    const Fighter* fighter = Game::Instance->Dungeon->Fighter;
    return enemy && !enemy->IsDead() && fighter && !fighter->IsDead();
}

void HoldUp(const Enemy& enemy, const PickupItemData& item) {
    const ItemLook look = ItemLook::Of(item);
    const Engine::Vec2 offset{-kPictureLead, enemy.Renderer->Bounds().Height() * kPictureHeightShare};
    Game::Instance->Dungeon->NumberDisplay->Show(enemy.Owner().Position() + offset, look.Picture, look.Tint,
                                                 kPictureSize, kPictureSize, kPictureSeconds, false);
}

Engine::Task UseAbilities(Engine::Ref<Enemy> enemy, std::shared_ptr<PickupItemData> item, Engine::Random& rnd) {
    for (const Ability& ability : item->GetAbilities(true)) {
        // Started without waiting, so the animation runs alongside the ability, which is awaited
        // below.
        enemy->StartTask(enemy->PlayAnimation(ability.IsAttack() ? EAnimation::Attack : EAnimation::Buff));
        HoldUp(*enemy, *item);
        ability.PlaySoundEffect(enemy);
        co_await ability.Use(enemy->PrepareItemAbility(item, rnd));
        if (enemy) {
            co_await enemy->ExecuteStatusEffects(AbilityTriggerType::OnAbilityUse, rnd);
        }
        if (!CanGoOn(enemy)) {
            break;
        }
    }
}

Engine::Task UseCatch(Engine::Ref<Enemy> enemy, PickupList taken, Engine::Random& rnd) {
    for (const Engine::Ref<PickupItem>& item : taken) {
        if (!item || !CanGoOn(enemy)) {
            continue;
        }
        // Held apart from the item, because the item object may be destroyed while its abilities
        // run and the data is still needed for a second use.
        const std::shared_ptr<PickupItemData> data = item->Data;
        for (int uses = item->UseTwiceWhenCollected ? 2 : 1; uses > 0 && CanGoOn(enemy); --uses) {
            co_await UseAbilities(enemy, data, rnd);
            // Filler items follow each other without the combat pause.
            if (CanGoOn(enemy) && data->Setting->Type != EPickupItemType::Filler) {
                co_await Engine::Seconds(Runtime::Configuration->CombatDelay);
            }
        }
        if (item) {
            Engine::Destroy(item->Owner());
        }
    }
}

}  // namespace

Engine::Task ClawMachine::UseEnemyClaw(Engine::Ref<Enemy> source, const ClawSetting* clawSetting, Engine::Random& rnd) {
    if (source && ClawMachineBox) {
        // A claw set for the next grab replaces the usual one and is cleared in the same step, so
        // it serves a single grab.
        const ClawSetting* setting = _nextEnemyClaw ? std::exchange(_nextEnemyClaw, nullptr) : clawSetting;
        const Engine::Ref<Claw> claw = setting->GenerateData()->CreateClaw(*this);
        const Engine::Vec2 start = Utils::ArrayUtils::RandomOrDefault(ClawMachineBox->EnemyClawStartPoints)->Position();
        // The claw enters 5 units above its starting point; the routine is given the point itself.
        claw->Owner().SetPosition(start + kEntryOffset);
        co_await claw->StartTask(claw->EnemyClawRoutine(start));
        // The claw is a child of the box, so it can disappear with the box during the routine.
        if (claw) {
            co_await UseCatch(source, TakeCatch(*claw), rnd);
        }
        if (claw) {
            Engine::Destroy(claw->Owner());
        }
    }
    co_await Engine::NextFrame();
}

// Takes the catch off the machine's list and returns it for use. The item objects stay alive until
// UseCatch destroys them, while their data already goes back to the reusable pool.
PickupList ClawMachine::TakeCatch(Claw& claw) {
    PickupList taken = claw.GetItemsCollectedByEnemy();
    std::erase_if(taken, [](const PickupItem* item) { return !item || item->IsDestroyed(); });
    // The counters start again from zero, so that they describe this catch alone. One item can
    // raise several: a haunted combat item adds to two of them.
    NumberOfItemsThisTurn = CollectedFluffThisTurn = HauntedItemsCollectedThisTurn = 0;
    for (const Engine::Ref<PickupItem>& item : taken) {
        const PickupItemData& data = *item->Data;
        NumberOfItemsThisTurn += data.Setting->Type == EPickupItemType::Combat ? 1 : 0;
        CollectedFluffThisTurn += data.Setting->Group == EItemGroup::Fluff ? 1 : 0;
        HauntedItemsCollectedThisTurn += data.HasEffect(Runtime::Configuration->HauntedEffect) ? 1 : 0;
        RemoveItem(item, true);
        // Should the enemy fall before it has used them, they must not lie in wait for the next grab.
        item->Owner().SetActive(false);
    }
    ClawMachineBox->ReturnStrayItems();
    return taken;
}

}  // namespace Gameplay
