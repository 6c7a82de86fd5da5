/*
 * Stages fights and an animation sheet and takes a picture of each. Every visit function starts a
 * run of its own, fills the stage by writing to it directly instead of playing towards it, lets
 * game time pass and then shoots. Blows and effects are started as tasks on the game, so they need
 * the tour to run time before their result can be seen; that is why the waits stand between the
 * actions and the shots. The constants at the bottom tie each function to its chapter name.
 */
#include <array>
#include <string>
#include <vector>

#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "gameplay/abilities/status_effects/status_effect_setting.h"
#include "gameplay/enemies/enemy.h"
#include "gameplay/enemies/enemy_animator_tester.h"
#include "gameplay/enemies/enemy_setting.h"
#include "gameplay/fighters/fighter.h"
#include "gameplay/items/pickup_item_setting.h"
#include "gameplay/map/map_types.h"
#include "gameplay/map/room_setting.h"
#include "gameplay/pets/pet.h"
#include "gameplay/pets/pet_setting.h"
#include "gameplay/rooms/dungeon.h"
#include "gameplay/run/game.h"
#include "playtest/harness/staging.h"
#include "playtest/tour/tour.h"

namespace Playtest {
namespace {

using Gameplay::Combatant;
using Gameplay::EMapTileType;
using Gameplay::EnemyAnimatorTester;
using Gameplay::Game;

// Rest given to a room after entering it, and to the stage after a blow, so that one picture does
// not show the tail of the action before it.
constexpr double kSettleSeconds = 3.0;
/// Long enough for a blow to land, and for its number to rise.
constexpr double kBlowSeconds = 0.15;

// Needs a running game, so StartRun has to come first. It does not wait for the task: the caller
// must run the tour's time to see it through.
void Start(Engine::Task task) {
    Game::Instance->StartTask(std::move(task));
}

// The carrier counts as the source of its own effects. The amount triples from one name to the
// next, so four names get 1, 3, 9 and 27, and the order of the list decides which effect gets
// which amount.
void Afflict(Combatant& carrier, const std::vector<std::string>& effects) {
    double amount = 1.0;
    for (const std::string& name : effects) {
        const auto* effect = &Named<Gameplay::StatusEffectSetting>(name);
        Start(carrier.ApplyStatusEffect({.Source = &carrier, .StatusEffect = effect, .Amount = amount},
                                        Engine::Random::Shared()));
        amount *= 3.0;
    }
}

// Builds an ability that does nothing but spawn the pet, and uses it on behalf of the fighter.
void CallPet(Combatant& fighter, const std::string& name) {
    Gameplay::Ability call;
    call.SpawnPet.Enabled = true;
    call.SpawnPet.Pet = &Named<Gameplay::PetSetting>(name);
    // Run to the end here, not started as a task, because the ability lives on this stack frame,
    // and because the caller reads the list of pets straight afterwards.
    Engine::RunSynchronously(call.Use(fighter.PrepareAbility(Engine::Random::Shared())));
}

void VisitFight(Tour& tour) {
    Gameplay::Dungeon& stage = *StartRun(tour).Dungeon;
    Engine::Random& random = Engine::Random::Shared();
    EnterRoom(tour, EMapTileType::Fight, {"angler", "crab"});
    tour.RunSeconds(kSettleSeconds);
    tour.Shoot("fight-idle");

    Start(stage.Fighter->Use(Named<Gameplay::PickupItemSetting>("tin_sword").GenerateData(), random));
    // The wait is 0.15 * 1.5 = 0.225 seconds, which catches the attack under way; the long wait
    // after the shot lets it finish before the next blow.
    tour.RunSeconds(kBlowSeconds * 1.5);
    tour.Shoot("fight-attack");
    tour.RunSeconds(kSettleSeconds);

    stage.Fighter->Data->Block = 4.0;
    // The fighter is struck directly and not through the enemy's turn, so the enemy's attack
    // animation has to be started by hand beside the blow.
    Start(stage.Enemies.back()->PlayAnimation(Gameplay::EAnimation::Attack));
    Start(stage.Fighter->GetAttacked({.Attacker = stage.Enemies.back(), .Amount = 17.0}, random));
    tour.RunSeconds(kBlowSeconds * 1.5);
    tour.Shoot("fight-hit");
    tour.RunSeconds(kSettleSeconds);

    Start(stage.Enemies.back()->GetAttacked({.Attacker = stage.Fighter, .Amount = 48.0, .IsCrit = true}, random));
    // At 0.45 seconds this wait is twice that of the two shots before.
    tour.RunSeconds(kBlowSeconds * 3.0);
    tour.Shoot("fight-death");
}

// Puts as much on the stage as one picture can use: three enemies, three pets, effects on five of
// them and on the fighter in differing numbers, and block and strength on some. All of it is in
// place before the first second runs.
void VisitCrowdedFight(Tour& tour) {
    Gameplay::Dungeon& stage = *StartRun(tour).Dungeon;
    EnterRoom(tour, EMapTileType::Bossfight, {"admiral_crab", "shrimp", "swordfish"});
    // The pets come before the effects, since the first pet in the list is given some of its own
    // below.
    for (const char* pet : {"tortoise", "pup", "duck"}) {
        CallPet(*stage.Fighter, pet);
    }
    Afflict(*stage.Fighter, {"dodge", "spikes", "fury", "weak"});
    Afflict(*stage.Pets.front(), {"mending", "frayed"});
    Afflict(*stage.Enemies[0], {"mirrored", "soaked"});
    Afflict(*stage.Enemies[1], {"frost", "poison"});
    Afflict(*stage.Enemies[2], {"winding", "burn"});
    // One of each kind, the fighter, a pet and an enemy, shows block and strength.
    for (Combatant* member : std::array<Combatant*, 3>{stage.Fighter, stage.Pets.front(), stage.Enemies[1]}) {
        member->Data->Block = 12.0;
        member->Data->Strength = 3.0;
    }
    // Strength and block were written straight into the data, so the intents are refreshed by hand
    // before the picture.
    stage.UpdateIntents();
    tour.RunSeconds(kSettleSeconds);
    tour.Shoot("fight-crowded");
}

void VisitHost(Tour& tour) {
    StartRun(tour);
    EnterRoom(tour, Named<Gameplay::RoomSetting>("key_room"));
    tour.RunSeconds(kSettleSeconds);
    tour.Shoot("host");
}

/// Each row is one animation, and each column a later moment of it.
void VisitAnimations(Tour& tour) {
    constexpr int kColumns = 6;
    constexpr double kStepSeconds = 0.08;
    // Cells are laid out by subtracting from this corner, so column 0 stands at x = 8.5 and column
    // 5 at 8.5 - 5 * 3.4 = -8.5, while row 3 stands at y = 3 - 3 * 2.8 = -5.4.
    constexpr Engine::Vec2 kFirstCell{8.5f, 3.0f};
    constexpr Engine::Vec2 kCellSize{3.4f, 2.8f};
    // The order here is the order of the rows, and a further entry adds a row.
    constexpr std::array kRows{&EnemyAnimatorTester::PlayAttackAnimation, &EnemyAnimatorTester::PlayGetHitAnimation,
                               &EnemyAnimatorTester::PlayPerformAbilityAnimation,
                               &EnemyAnimatorTester::PlayDeathAnimation};

    const Game& game = StartRun(tour);
    // Switches off everything beside the game, and the game's own object too, except the camera,
    // which must be a direct child of the same parent to be spared. The loop walks a copy of the
    // list, so switching objects cannot disturb it.
    for (Engine::SceneObject* part : std::vector(game.Owner().Parent()->Children())) {
        part->SetActive(part == &game.Camera->Owner());
    }
    Engine::Time::SetScale(1.0f);
    // The columns are made one after another and all keep running, so the first has played longest
    // at the shot: about 6 * 0.08 = 0.48 seconds, against 0.08 for the last.
    for (int column = 0; column < kColumns; ++column) {
        std::vector<EnemyAnimatorTester*> testers;
        for (int row = 0; row < std::ssize(kRows); ++row) {
            Engine::SceneObject& cell = Engine::SceneObject::Create("Tester");
            cell.SetPosition(kFirstCell - kCellSize * Engine::Vec2(column, row));
            testers.push_back(&cell.Add<EnemyAnimatorTester>());
            testers.back()->Enemy = &Named<Gameplay::EnemySetting>("crab");
        }
        // The testers get a frame with their enemy already set before an animation is asked of
        // them.
        tour.RunFrames();
        for (std::size_t row = 0; row < kRows.size(); ++row) {
            (testers[row]->*kRows.at(row))();
        }
        tour.RunSeconds(kStepSeconds);
    }
    tour.Shoot("animations");
}

const TourChapter kFight("fight", VisitFight);
const TourChapter kCrowdedFight("crowded-fight", VisitCrowdedFight);
const TourChapter kHost("host", VisitHost);
const TourChapter kAnimations("animations", VisitAnimations, EEdition::Desktop);

}  // namespace
}  // namespace Playtest
