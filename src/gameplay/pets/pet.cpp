/*
 * Runs a pet as a combatant on the player's side, from its appearance to its departure. It acts
 * when an item is used on it, when it mirrors an ability, or when a trigger matches one of its own
 * reactions; each way picks an animation through StartActing and then awaits the abilities one
 * after another. Death and vanishing differ only in the animation they pass to Leave. Most methods
 * read the setting and skin through PetData, which works only once Init has stored the data.
 */
#include "gameplay/pets/pet.h"

#include <algorithm>
#include <utility>

#include "engine/assets/fields.h"
#include "engine/tween/tween.h"
#include "gameplay/abilities/status_effects/status_effect_data.h"
#include "gameplay/abilities/status_effects/status_effect_setting.h"
#include "gameplay/combatants/character_animator.h"
#include "gameplay/fighters/fighter.h"
#include "gameplay/items/pickup_item_data.h"
#include "gameplay/items/pickup_item_setting.h"
#include "gameplay/machines/claw_machine/claw_machine.h"
#include "gameplay/pets/pet_setting.h"
#include "gameplay/rooms/dungeon.h"
#include "gameplay/run/game.h"
#include "gameplay/run/game_data.h"
#include "gameplay/settings/game_configuration.h"
#include "platforms/audio/audio_system.h"
#include "platforms/runtime.h"
#include "ui/hud/combatants/health_bar.h"
#include "ui/items/item_deck_display.h"

namespace Gameplay {
namespace {

using Platforms::AudioSystem;

constexpr float kHealthBarWidth = 120.0f;
// How long the object stays for its final animation after Leave has scheduled its removal.
constexpr float kSecondsToLeave = 1.5f;

// One ability that damages others or puts a status effect on them is enough for the whole group to
// count as an attack.
bool TargetsOthers(const std::vector<Ability>& abilities) {
    return std::ranges::any_of(abilities, [](const Ability& ability) {
        return ability.Damage.TargetsOthers() || ability.ApplyStatusEffect.TargetsOthers();
    });
}

}  // namespace

FIELDS(Pet) {}

void Pet::Init(Engine::Ref<Gameplay::Dungeon> dungeon, std::shared_ptr<Gameplay::PetData> data) {
    // Must be read before the move below empties the pointer.
    const PetSkinSetting& skin = *data->CurrentSkin;
    Combatant::Init(dungeon, std::move(data), skin.DefaultSprite);
    HealthBar->SetWidth(kHealthBarWidth);
    Animator()->StartIdle(skin.IdleAnimation, skin.DefaultSprite);
    AudioSystem::PlaySoundEffect(PetData()->Setting->AppearSound, Owner().Position());
}

PetData* Pet::PetData() const {
    // Gives null if the data is of another kind. Callers do not check, so a pet must always be
    // given a PetData.
    return dynamic_cast<Gameplay::PetData*>(Data.get());
}

Engine::Task Pet::Use(std::shared_ptr<PickupItemData> item, Engine::Random& rnd) {
    const PickupItemSetting& setting = *item->Setting;
    const int repetitions =
        setting.RepeatPetAbilities
            ? Engine::ToInt(setting.NumberOfPetAbilityRepetitions->GetValue(Data.get(), item->BaseValues))
            : 1;
    const bool changesItem = std::ranges::any_of(
        setting.PetAbilities, [](const Ability& ability) { return ability.ChangeBaseValue.Enabled; });
    // An ability may remove the pet, so its existence is checked again before each pass. A count
    // of zero or less does nothing.
    for (int i = 0; i < repetitions && Exists(); ++i) {
        StartActing(TargetsOthers(setting.PetAbilities));
        for (const Ability& ability : setting.PetAbilities) {
            // Each ability gets freshly prepared data, so nothing one ability changes in it
            // reaches the next.
            AbilityData data = PrepareAbility(rnd);
            data.TakeItem(item);
            co_await ability.Use(data);
        }
        // Abilities that change base values alter what the deck should show, so it is refreshed
        // after every pass, not just the last.
        if (changesItem) {
            Game::Instance->ClawMachine->DeckDisplay->RefreshItems(Game::Instance->Data->Items);
        }
        // The pause falls only between passes: three repetitions wait twice.
        if (i + 1 < repetitions) {
            co_await Engine::Seconds(Platforms::Runtime::Configuration->CombatDelay);
        }
    }
}

Engine::Task Pet::Mirror(const Ability* ability, std::shared_ptr<PickupItemData> item, Engine::Random& rnd) {
    // Both the pet and the ability have a say. If either declines, no animation plays and no
    // status effects are triggered.
    if (PetData()->Setting->MirrorAllAbilities && !ability->DoNotMirror) {
        StartActing(ability->IsAttack());
        co_await ability->Use(PrepareItemAbility(item, rnd));
        co_await ExecuteStatusEffects(AbilityTriggerType::OnAbilityUse, rnd);
    }
}

Engine::Task Pet::ExecutePerkEffects(AbilityTriggerType trigger, Engine::Random& rng, Engine::Ref<Combatant> attacker) {
    // The effects common to combatants finish before the pet's own reactions start.
    co_await Combatant::ExecutePerkEffects(trigger, rng, attacker);
    for (const PerkAbilityTrigger& reaction : PetData()->Setting->PetAbilities) {
        if (reaction.Trigger == trigger && ShouldExecuteAbility(reaction.Target)) {
            co_await ExecuteAbility(&reaction, attacker, rng);
        }
    }
}

Engine::Task Pet::ExecuteAbility(const PerkAbilityTrigger* trigger, Engine::Ref<Combatant> attacker,
                                 Engine::Random& rnd) {
    const bool attacks = TargetsOthers(trigger->Abilities);
    if (attacks) {
        AudioSystem::PlaySoundEffect(PetData()->Setting->AttackSound, Owner().Position());
    }
    StartActing(attacks);
    for (const Ability& ability : trigger->Abilities) {
        AbilityData data = PrepareAbility(rnd);
        // No item is involved here, so the values come from the pet's own data, where Use takes
        // them from the item.
        data.ReadValuesOf(Data);
        data.Attacker = attacker;
        co_await ability.Use(data);
    }
}

void Pet::StartActing(bool attacks) {
    const PetSkinSetting& skin = *PetData()->CurrentSkin;
    StartAnimation(attacks ? skin.AttackAnimation : skin.PerformAbilityAnimation);
}

Engine::Task Pet::DeathSequence() {
    return Leave(PetData()->CurrentSkin->DeathAnimation);
}

Engine::Task Pet::VanishSequence() {
    return Leave(PetData()->CurrentSkin->VanishAnimation);
}

// Takes the pet out of play while its object lingers for the final animation. The pet is detached
// from its spot before the dungeon hears of its death, so whatever happens to the spots no longer
// moves it.
Engine::Task Pet::Leave(CharacterAnimation animation) {
    // Off its spot, which is about to move.
    Engine::Tweens::Kill(Owner());
    Owner().SetParent(&Dungeon->Owner());
    Dungeon->OnPetDied(this);
    HealthBar->Owner().SetActive(false);
    Animator()->StartFinalAnimation(animation);
    if (Game::HasSpecialPerk(ESpecialPerkEffect::TransferPetBuffsOnDeath)) {
        // No generator is passed in, so the transfer uses one of its own and does not advance
        // those handed to other methods.
        Engine::Random random = Engine::Random::Unseeded();
        co_await TransferBuffsToPlayer(random);
    }
    // Scheduled only after the transfer, which still reads the pet's data across its waits.
    Engine::DestroyAfter(&Owner(), kSecondsToLeave);
    // The caller waits a single frame, not the whole 1.5 seconds.
    co_await Engine::NextFrame();
}

Engine::Task Pet::TransferBuffsToPlayer(Engine::Random& rnd) {
    const Engine::Ref<Fighter> fighter = Dungeon->Fighter;
    if (fighter) {
        co_await fighter->IncreaseStrength(this, Data->Strength, rnd);
    }
    // Loops over a copy, because the pet's list could change while an effect is being applied. The
    // fighter is tested again each time, as it may be gone after a wait.
    for (const auto& stack : std::vector(Data->StatusEffects)) {
        if (fighter && !stack->Setting->DontTargetAsRandomBuff) {
            co_await fighter->ApplyStatusEffect(
                {.Source = this, .StatusEffect = stack->Setting, .Amount = stack->Amount, .Unavoidable = true}, rnd);
        }
    }
}

void Pet::ReorderPosition(Engine::Ref<Engine::SceneObject> newParent, float tweenDuration) {
    // Stops an earlier move so that two tweens do not pull at the same position.
    Engine::Tweens::Kill(Owner());
    if (!IsDead()) {
        Owner().SetParent(newParent);
        // The goal is the local origin, so the pet comes to rest exactly on its new parent. Dead
        // pets are left where they are.
        Engine::Tweens::LocalMove(Owner(), {}, tweenDuration);
    }
}

bool Pet::CannotBeTargetedByEnemies() const {
    return PetData()->Setting->CannotBeTargetedByEnemies;
}

CombatantList Pet::GetFriends() const {
    // The fighter is added behind the pets, so the order of the list is pets first.
    CombatantList friends = Dungeon->PetList();
    friends.push_back(Dungeon->Fighter);
    return friends;
}

CombatantList Pet::GetEnemies() const {
    return Dungeon->EnemiesFromFront();
}

void Pet::GetTooltip(std::string& title, std::string& description) const {
    title = PetData()->Setting->GetName();
    description = PetData()->Setting->GetDescription();
}

float Pet::PlayGetHitEffect() {
    AudioSystem::PlaySoundEffect(PetData()->Setting->HitSound, Owner().Position());
    return StartAnimation(PetData()->CurrentSkin->GetHitAnimation);
}

void Pet::Update() {
    Combatant::Update();
    if (PetData()->Setting->SynchronizeStrengthWithPlayer && Dungeon->Fighter) {
        // The copy goes one way, from player to pet, and replaces any strength the pet gained
        // itself since the last update.
        Data->Strength = Dungeon->Fighter->Data->Strength;
    }
}

}  // namespace Gameplay
