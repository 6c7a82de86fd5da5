/*
 * Carries out the actions that bring pets and enemies into the dungeon and that kill a combatant.
 * Both spawns take the lowest free position, insert the newcomer into the dungeon's list, apply an
 * optional start buff and then raise the spawn trigger through Announce. A pet may push out
 * another by way of MakeRoomForPet, whereas an enemy does not come when its spot is beyond the
 * limit. Awaited effects can change the dungeon's lists, so room and position are worked out anew
 * for each pet.
 */
#include "gameplay/abilities/actions/cast_actions.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/fields.h"
#include "gameplay/abilities/status_effects/status_effect_setting.h"
#include "gameplay/enemies/enemy.h"
#include "gameplay/enemies/enemy_setting.h"
#include "gameplay/fighters/fighter_data.h"
#include "gameplay/fighters/skin_setting.h"
#include "gameplay/pets/pet.h"
#include "gameplay/pets/pet_setting.h"
#include "gameplay/rooms/dungeon.h"
#include "gameplay/rooms/room.h"
#include "gameplay/run/game.h"
#include "gameplay/run/game_data.h"
#include "gameplay/settings/game_configuration.h"
#include "platforms/runtime.h"
#include "utils/array_utils.h"

namespace Gameplay {
namespace {

constexpr int kEnemySpots = 3;

// Finds the lowest position that no member holds: 2 when 0, 1 and 3 are taken, 0 for an empty
// list. There is no upper limit, so the caller has to compare the result with its own.
template <class Member, class GetPosition>
int FindFreePosition(const std::vector<Engine::Ref<Member>>& members, GetPosition getPosition) {
    int position = 0;
    while (std::ranges::count(members, position, getPosition) > 0) {
        ++position;
    }
    return position;
}

// Keeps a list that is sorted by position sorted: a newcomer at 2 goes between 1 and 3. A position
// past the end is clamped to an append, since an iterator beyond the end would be invalid.
template <class Member>
void InsertAt(std::vector<Engine::Ref<Member>>& members, int position, const Engine::Ref<Member>& member) {
    members.insert(members.begin() + std::min<std::ptrdiff_t>(position, std::ssize(members)), member);
}

/// Whether there is a spot for one more pet, after sending one away if need be.
Engine::TaskOf<bool> MakeRoomForPet(AbilityData& data) {
    const Engine::Ref<Dungeon> dungeon = Game::Instance->Dungeon;
    auto& pets = dungeon->Pets;
    if (std::ssize(pets) < Game::Instance->Data->MaxPetSpots) {
        co_return true;
    }
    // Searched from the back, so the last pet that is not permanent has to go. If all are
    // permanent, nobody leaves and the new pet does not come.
    const auto last =
        std::find_if(pets.rbegin(), pets.rend(), [](const auto& pet) { return !pet->PetData()->IsPermanent; });
    if (last == pets.rend()) {
        co_return false;
    }
    // Copied out of the list, because erasing invalidates the iterator.
    const Engine::Ref<Pet> evicted = *last;
    // Off the list before its despawn effects run, so they already find the spot free.
    std::erase(pets, evicted);
    co_await evicted->ExecuteStatusEffects(AbilityTriggerType::OnPetDespawn, *data.RandomGenerator, data.Source);
    dungeon->CurrentRoom->PetCountChanged();
    // Its own despawn effects may have destroyed it already.
    if (evicted) {
        Engine::Destroy(evicted->Owner());
    }
    // A reaction may have called another pet into the spot meanwhile.
    co_return std::ssize(pets) < Game::Instance->Data->MaxPetSpots;
}

// Looks up the skin that the fighter's current skin assigns to this pet, or null if it names none.
const PetSkinSetting* MatchFighterSkin(const PetSetting* pet, Engine::Random& random) {
    const std::vector<PetSkinReference>& skins = Game::Instance->Data->Fighter->CurrentSkin->PetSkins;
    const auto match = std::ranges::find(skins, pet, &PetSkinReference::Pet);
    return match != skins.end() ? match->GetSkin(random) : nullptr;
}

// The user reacts first and the newcomer second. The newcomer is taken by value, so the coroutine
// holds its own reference across both waits.
Engine::Task Announce(AbilityTriggerType trigger, AbilityData& data, Engine::Ref<Combatant> newcomer) {
    co_await Combatant::RaiseOn(data.Source, trigger, *data.RandomGenerator, data.Source);
    co_await Combatant::RaiseOn(newcomer, trigger, *data.RandomGenerator, data.Source);
}

}  // namespace

FIELDS(SpawnPetAction) {
    FIELD(Pet).Required();
    FIELD(DontSpawnIfAlreadyHere);
    FIELD(IsPermanent);
    FIELD(HasStartEffect);
    FIELD(StartBuff);
    FIELD(BuffAmount);
    FIELD(Amount);
}

// A StartBuff is demanded only when HasStartEffect is set, since ExecuteAction does not use it
// otherwise.
void SpawnPetAction::Validate(Engine::Validation& check) const {
    check.Require(!HasStartEffect || StartBuff, "SpawnPet", "needs a StartBuff");
}

Engine::Task SpawnPetAction::ExecuteAction(AbilityData& data) const {
    // Evaluated once, so effects set off by the first pet cannot change how many follow.
    const double count = data.Evaluate(*Amount);
    const auto isSameKind = [this](const auto& pet) { return pet->PetData()->Setting == Pet; };
    // Asked once before the loop, so an amount of 2 can still bring two pets of the same kind.
    if (DontSpawnIfAlreadyHere && std::ranges::any_of(Game::Instance->Dungeon->Pets, isSameKind)) {
        co_return;
    }
    // The count is tested first, so that no pet is sent away for one that will not come. The count
    // is not rounded: 2.5 gives three pets, for i of 0, 1 and 2. The first refusal of room ends
    // the loop.
    for (int i = 0; i < count && co_await MakeRoomForPet(data); ++i) {
        const Engine::Ref<Gameplay::Pet> pet = PlacePet(data);
        if (HasStartEffect) {
            // The amount is rounded to a whole number, with halves going to the even one by
            // default: 2.5 becomes 2 and 3.5 becomes 4.
            const StatusEffectApplication buff{.Source = data.Source,
                                               .StatusEffect = StartBuff,
                                               .Amount = std::nearbyint(data.Evaluate(*BuffAmount)),
                                               .Unavoidable = true,
                                               .ResetTriggerCount = true,
                                               .ReplaceExistingStacks = true};
            co_await pet->ApplyStatusEffect(buff, *data.RandomGenerator);
        }
        // Comes after the buff, so that reactions meet the pet with it already applied.
        co_await Announce(AbilityTriggerType::OnPetSpawn, data, pet);
    }
}

// Expects that MakeRoomForPet has just answered true, as it does not check the limit itself.
Engine::Ref<Pet> SpawnPetAction::PlacePet(AbilityData& data) const {
    const Engine::Ref<Dungeon> dungeon = Game::Instance->Dungeon;
    const std::shared_ptr<PetData> values = Pet->GenerateData();
    const int slot = FindFreePosition(dungeon->Pets, [](const auto& pet) { return pet->PetData()->Position; });
    const Engine::Ref<Gameplay::Pet> pet =
        values->CreatePet(dungeon, slot, IsPermanent, MatchFighterSkin(Pet, *data.RandomGenerator));
    InsertAt(dungeon->Pets, slot, pet);
    // Told only after the insertion, when the list already holds the new pet.
    dungeon->CurrentRoom->PetCountChanged();
    return pet;
}

FIELDS(SpawnEnemyAction) {
    FIELD(RandomFromDifficulty);
    FIELD(MaxDifficulty);
    FIELD(PossibleEnemies);
    FIELD(HasStartEffect);
    FIELD(StartBuff);
    FIELD(AlwaysShowBuff);
    FIELD(BuffAmount);
}

void SpawnEnemyAction::Validate(Engine::Validation& check) const {
    check.Require(!HasStartEffect || StartBuff, "SpawnEnemy", "needs a StartBuff");
}

Engine::Task SpawnEnemyAction::ExecuteAction(AbilityData& data) const {
    const Engine::Ref<Dungeon> dungeon = Game::Instance->Dungeon;
    const int spot = FindFreePosition(dungeon->Enemies, [](const auto& enemy) { return enemy->EnemyData()->Position; });
    // Spots 0 to 2 are allowed: with 0 and 2 taken the newcomer gets 1, with all three taken it
    // would get 3 and is refused. ChooseEnemy runs only if the spot and the combat test pass, so a
    // refused spawn does not touch the random generator.
    const EnemySetting* setting = spot < kEnemySpots && dungeon->IsCombat() ? ChooseEnemy(data) : nullptr;
    if (!setting) {
        co_return;
    }
    const Engine::Ref<Enemy> enemy = dungeon->CurrentRoom->SpawnEnemy(setting, spot);
    InsertAt(dungeon->Enemies, spot, enemy);
    if (HasStartEffect) {
        const StatusEffectApplication buff{
            .Source = data.Source, .StatusEffect = StartBuff, .Amount = std::nearbyint(data.Evaluate(*BuffAmount))};
        co_await enemy->ApplyStatusEffect(buff, *data.RandomGenerator);
    }
    co_await Announce(AbilityTriggerType::OnEnemySpawn, data, enemy);
}

const EnemySetting* SpawnEnemyAction::ChooseEnemy(AbilityData& data) const {
    // Picked even if RandomFromDifficulty then discards it; moving this below the test can change
    // later random results for the same seed.
    const EnemySetting* listed = Utils::ArrayUtils::RandomItem(PossibleEnemies, *data.RandomGenerator);
    if (!RandomFromDifficulty) {
        return listed;
    }
    // A copy, so the filter leaves the configured list whole. Enemies exactly at MaxDifficulty
    // stay in.
    std::vector<const EnemySetting*> easyEnough = Platforms::Runtime::Configuration->Enemies;
    std::erase_if(easyEnough, [this](const auto* enemy) { return enemy->Difficulty > MaxDifficulty; });
    return Utils::ArrayUtils::RandomItem(easyEnough, *data.RandomGenerator);
}

FIELDS(KillAction) {
    FIELD(Vanish);
}

// Not a coroutine itself: the code here runs at the call, and the caller awaits the task that it
// returns. ExecuteOn has made sure that the target exists.
Engine::Task KillAction::ExecuteAction(AbilityData& data) const {
    Combatant& target = *data.Target;
    // Tested first, so a vanishing fighter does not get the values set below.
    if (Vanish) {
        return target.Vanish();
    }
    if (target.IsFighter()) {
        // The run ends by these two values.
        target.Data->Health = 0.0;
        target.Data->HasDied = true;
        // Here the death is started as a task of the target's own, and the empty task returned
        // means that the ability does not wait for it.
        if (Engine::InSynchronousRun()) {
            target.StartTask(target.Die());
            return {};
        }
    }
    return target.Die();
}

}  // namespace Gameplay
