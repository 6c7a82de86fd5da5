/*
 * Loads the main scene, switches its game loop off and builds a run by hand, so that only the
 * test's own moves advance the fight. Stage swaps in a new room and enemies, while Use, Raise and
 * Afflict turn one move into a task that Play drives to its end. Enemies, perks, items and pets
 * are parsed from short texts. Listen plants spies that write into an event list shared with the
 * fixture.
 */
#include "support/fight_test.h"

#include <utility>

#include <fmt/format.h>

#include "engine/scene/scenes.h"
#include "gameplay/fighters/fighter_setting.h"
#include "gameplay/map/map.h"
#include "gameplay/map/map_data.h"
#include "gameplay/map/room_setting.h"
#include "gameplay/settings/game_configuration.h"
#include "platforms/runtime.h"
#include "platforms/save_settings.h"
#include "ui/hud/currency_list_display.h"

using namespace Gameplay;
using Platforms::Runtime;

namespace {

// Shared by hero and foes, so that damage reads the same on either side: a hit that takes 30
// leaves 70.
constexpr double kHealth = 100.0;

/// An amount that tells who asked for it.
class EventSpy final : public CalculatedValue {
public:
    // The list is shared rather than copied, so spies held by the run and the fixture work on the
    // same one.
    EventSpy(std::shared_ptr<std::vector<std::string>> events, std::string_view trigger)
        : _events(std::move(events)), _trigger(trigger) {}

    // The dynamic type of the data tells who hears the event, with "hero" left for whatever is
    // neither pet nor enemy. The amount returned is zero, as only the note matters.
    double GetValue(const CombatantData* data, const std::vector<BaseValue>& /*baseValues*/) const override {
        std::string hearer = dynamic_cast<const PetData*>(data) ? "pet" : "hero";
        if (const auto* enemy = dynamic_cast<const EnemyData*>(data)) {
            hearer = fmt::format("foe{}", enemy->Position);
        }
        _events->push_back(hearer + " " + _trigger);
        return 0.0;
    }

private:
    std::shared_ptr<std::vector<std::string>> _events;
    std::string _trigger;
};

}  // namespace

FightTest::FightTest() {
    // Subscribed before the load and kept for two frames, so the game is disabled as soon as the
    // scene reports itself loaded. Unsubscribing afterwards leaves later loads alone.
    Engine::Scenes::OnSceneLoaded().Subscribe(this, [](const std::string&) { Game::Instance->SetEnabled(false); });
    Engine::Scenes::Load("MainScene");
    RunFrames(2);
    Engine::Scenes::OnSceneLoaded().Unsubscribe(this);

    const auto settings = std::make_shared<Platforms::SaveSettings>();
    settings->Fighter = Runtime::Configuration->EditorStartFighter;
    settings->Deck = settings->Fighter->StartConfiguration;
    settings->Skin = settings->Fighter->DefaultSkin;
    Runtime::ActiveSaveSettings = settings;
    // Run() dereferences this data, so it has to exist before the fresh game is set up.
    Game::Instance->Data = std::make_shared<GameData>();
    Run().InitFreshGame(_random);
    Stage();

    Game::Instance->CurrencyDisplay->Init();
    Game::Instance->ClawMachineCanvas->SetActive(true);
    ResetMachine();
    Machine().Owner().SetActive(true);
}

// The machine is set up with an empty deck, so a test puts in whatever items it needs.
void FightTest::ResetMachine() {
    Machine().CleanUp();
    Machine().Init(Runtime::Configuration->ClawMachineBox, Run().Claws, {}, false, false, nullptr);
}

void FightTest::Stage(const Lines& enemies) {
    std::vector<const EnemySetting*> kinds;
    for (const std::string& fields : enemies) {
        kinds.push_back(Parse<const EnemySetting*>(
            "{Name: Enemies/crab/Name, DefaultSprite: enemies/crab, BaseLevel: 99, " + fields + "}"));
    }
    Stage(Parse<const RoomSetting*>("{Name: Rooms/fight/Name, RoomType: Fight, Template: templates/rooms/boardwalk}"),
          kinds);
}

// Rewrites the current map tile and starts the encounter from it. Perks and difficulty are
// cleared, so AddPerk and Listen only last when called after staging.
void FightTest::Stage(const RoomSetting* room, const std::vector<const EnemySetting*>& enemies) {
    MapTileData& tile = *Run().MapData->CurrentMapTile();
    tile.RoomSetting = room;
    tile.Enemies = enemies;
    Run().Perks.clear();
    Run().Difficulty = {};
    Run().Fighter->HasDied = false;
    Run().Fighter->ResetPreFight();
    Encounter().Init(Run().Fighter, tile.RoomSetting, false);
    Game::UpdatePerks();
    // Set after Init and UpdatePerks, so that the round number replaces whatever health they left.
    Hero().Data->Health = Hero().Data->MaxHealth = kHealth;

    // Copies the list as staged, so Foe(1) stays the same enemy even if the encounter's own list
    // changes.
    _foes = Encounter().Enemies;
    _foeValues.clear();
    for (const Engine::Ref<Enemy>& foe : _foes) {
        foe->Data->Health = foe->Data->MaxHealth = kHealth;
        // Sharing ownership of the values lets FoeHealth read an enemy that is already gone.
        _foeValues.push_back(foe->Data);
    }
}

std::vector<double> FightTest::FoeHealth() const {
    std::vector<double> health;
    for (const auto& values : _foeValues) {
        health.push_back(values->Health);
    }
    return health;
}

const StatusEffectSetting* FightTest::Effect(const std::string& fields) {
    return Parse<const StatusEffectSetting*>("{Icon: status/poison, " + fields + "}");
}

std::shared_ptr<PickupItemData> FightTest::Item(const std::string& fields) {
    return Parse<const PickupItemSetting*>("{Name: Items/tin_sword/Name, Image: items/tin_sword, " + fields + "}")
        ->GenerateData();
}

std::string FightTest::PetText(const std::string& fields) {
    return "{Name: Pets/duck/Name, DefaultSkin: duck, BaseHealth: 10, " + fields + "}";
}

void FightTest::AddPerk(const std::string& fields, int count) {
    Run().Perks.push_back(Item("Type: Perk, " + fields));
    Run().Perks.back()->PerkCount = count;
}

Pet& FightTest::AddPet(const std::string& fields, bool isPermanent) {
    // The doubled braces are literal ones for fmt, and isPermanent is printed as true or false,
    // which the YAML reads back. Use returns once the ability has ended, so the newest pet is the
    // last in the list.
    Use(Hero(), fmt::format("SpawnPet: {{Pet: {}, IsPermanent: {}}}", PetText(fields), isPermanent));
    return *Encounter().Pets.back();
}

void FightTest::Play(Engine::Task task) {
    const Engine::TaskHandle handle = Game::Instance->StartTask(std::move(task));
    // Allows 60 seconds of game time, or 3600 frames. A timeout fails the test but returns only
    // from Play, so the calling helper carries on.
    ASSERT_TRUE(RunUntil([&handle] { return !handle.IsRunning(); }, 60.0));
}

void FightTest::Use(Combatant& user, const std::string& ability, double multiplier) {
    // The parsed ability is a local, which works because Play blocks until the task made from it
    // has ended.
    const auto parsed = Parse<Ability>("{" + ability + "}");
    AbilityData data = user.PrepareAbility(_random);
    data.Multiplier = multiplier;
    Play(parsed.Use(data));
}

void FightTest::Raise(Combatant& combatant, AbilityTriggerType trigger) {
    Play(combatant.ExecuteStatusEffects(trigger, _random));
}

void FightTest::Afflict(Combatant& carrier, const StatusEffectSetting* effect, double amount, Combatant* source) {
    Play(carrier.ApplyStatusEffect({.Source = source ? source : &carrier, .StatusEffect = effect, .Amount = amount},
                                   _random));
}

void FightTest::Listen() {
    // Every trigger gets one spy per kind of hearer, attached as a difficulty ability. A new
    // trigger in the enum is covered without a change here.
    for (const auto& entry : Engine::DescribeEnum<AbilityTriggerType>().Entries) {
        Ability note;
        note.ChangeBaseValue.Enabled = true;
        note.ChangeBaseValue.ChangeAmount = std::make_shared<EventSpy>(_events, entry.Name);
        for (const auto hearer : {EPerkAbilityTarget::Fighter, EPerkAbilityTarget::Pet, EPerkAbilityTarget::Enemies}) {
            Run().Difficulty.Abilities.push_back({static_cast<AbilityTriggerType>(entry.Value), hearer, {note}});
        }
    }
    // Drops earlier notes but keeps the list itself, since the spies hold on to it.
    _events->clear();
}
