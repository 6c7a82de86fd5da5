#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/codecs.h"
#include "engine/assets/content_library.h"
#include "gameplay/abilities/status_effects/status_effect_data.h"
#include "gameplay/abilities/status_effects/status_effect_setting.h"
#include "gameplay/enemies/enemy.h"
#include "gameplay/enemies/enemy_setting.h"
#include "gameplay/fighters/fighter.h"
#include "gameplay/items/pickup_item_data.h"
#include "gameplay/items/pickup_item_setting.h"
#include "gameplay/machines/claw_machine/claw_machine.h"
#include "gameplay/pets/pet.h"
#include "gameplay/rooms/dungeon.h"
#include "gameplay/run/game.h"
#include "gameplay/run/game_data.h"
#include "support/engine_test.h"

/// The main scene with its room loop held still, so that a test can stage a fight and play it move by move.
/// The fighter has 100 health and no perks, and the machine is empty.
/// Content is written in place, and so does not change with the game's tuning.
class FightTest : public EngineTest {
protected:
    using Lines = std::vector<std::string>;

    FightTest();

    /// A fresh room. Each text holds the fields of one enemy, the farthest first; they all have 100 health.
    void Stage(const Lines& enemies = {""});
    void Stage(const Gameplay::RoomSetting* room, const std::vector<const Gameplay::EnemySetting*>& enemies);
    /// Empties the machine.
    static void ResetMachine();

    static Gameplay::GameData& Run() { return *Gameplay::Game::Instance->Data; }
    static Gameplay::Dungeon& Encounter() { return *Gameplay::Game::Instance->Dungeon; }
    static Gameplay::ClawMachine& Machine() { return *Gameplay::Game::Instance->ClawMachine; }
    static Gameplay::Fighter& Hero() { return *Encounter().Fighter; }
    /// By spawn point, as staged.
    Gameplay::Enemy& Foe(int position = 0) const { return *_foes.at(position); }
    /// The health of the staged enemies, also of those that are gone.
    std::vector<double> FoeHealth() const;

    template <class T>
    static T Parse(const std::string& yaml) {
        std::vector<Engine::ContentError> errors;
        T value{};
        Engine::Loader(Engine::Content(), errors).Load(value, Engine::ContentNode::Parse(yaml, "(test)", errors));
        if (!errors.empty()) {
            throw std::invalid_argument(errors.front().ToString());
        }
        return value;
    }

    static const Gameplay::StatusEffectSetting* Effect(const std::string& fields);
    static std::shared_ptr<Gameplay::PickupItemData> Item(const std::string& fields);
    /// The text of a pet with 10 health, for `SpawnPet`.
    static std::string PetText(const std::string& fields = "");
    static void AddPerk(const std::string& fields, int count = 1);
    Gameplay::Pet& AddPet(const std::string& fields = "", bool isPermanent = false);

    /// Runs real frames until the task has ended.
    static void Play(Engine::Task task);
    void Use(Gameplay::Combatant& user, const std::string& ability, double multiplier = 1.0);
    void Strike(Gameplay::Combatant& victim, const Gameplay::Hit& hit) { Play(victim.GetAttacked(hit, _random)); }
    void Raise(Gameplay::Combatant& combatant, Gameplay::AbilityTriggerType trigger);
    /// Without a source, the carrier gives it to itself.
    void Afflict(Gameplay::Combatant& carrier, const Gameplay::StatusEffectSetting* effect, double amount,
                 Gameplay::Combatant* source = nullptr);

    /// From now on, notes every event that anyone hears, as "hero OnAttack", "pet OnDeath" or "foe1 OnBlock".
    void Listen();
    Lines TakeEvents() { return std::exchange(*_events, {}); }

    Engine::Random _random{1};

private:
    std::vector<Engine::Ref<Gameplay::Enemy>> _foes;
    std::vector<std::shared_ptr<Gameplay::CombatantData>> _foeValues;
    std::shared_ptr<Lines> _events = std::make_shared<Lines>();
};
