/*
 * Passes content settings on to the claw machine: its liquid and water level, the claws of coming
 * turns and an enemy's grab. The actions keep no progress of their own and look the machine up
 * through `Game::Instance` when they run. Where they return or await the machine's task, the
 * ability can wait for it; an empty task means that there is nothing to wait for.
 */
#include "gameplay/abilities/actions/machine_actions.h"

#include "engine/assets/fields.h"
#include "gameplay/enemies/enemy.h"
#include "gameplay/machines/claw_machine/claw_machine.h"
#include "gameplay/machines/claw_machine/claw_machine_box.h"
#include "gameplay/machines/claws/claw_setting.h"
#include "gameplay/machines/liquid/liquid_setting.h"
#include "gameplay/machines/liquid/water_level.h"
#include "gameplay/run/game.h"

namespace Gameplay {
namespace {

/// For a grab that outlasts whoever lent the generator.
Engine::Task GrabUnattended(Engine::Ref<Enemy> enemy, const ClawSetting* claw, Engine::Random random) {
    // The parameters are taken by value, so the coroutine's frame keeps its own generator and
    // enemy reference until the grab is over.
    co_await Game::Instance->ClawMachine->UseEnemyClaw(enemy, claw, random);
}

}  // namespace

FIELDS(SetWaterLevel) {
    FIELD(ChangeLiquid);
    FIELD(OnlyChangeIfEmpty);
    FIELD(Liquid);
    FIELD(ChangeLevel);
    FIELD(Level);
}

void SetWaterLevel::Validate(Engine::Validation& check) const {
    check.Require(!Enabled || ChangeLiquid || ChangeLevel, "ChangeWater", "needs ChangeLiquid or ChangeLevel");
    check.Require(!ChangeLiquid || Liquid, "ChangeWater", "needs a Liquid");
}

Engine::Task SetWaterLevel::ExecuteAction(AbilityData& data) const {
    const Engine::Ref<ClawMachineBox> box = Game::Instance->ClawMachine->ClawMachineBox;
    // The liquid comes before the level, so the test for emptiness sees the water as it was before
    // this action. `OnlyChangeIfEmpty` holds back the liquid alone; the level below changes
    // regardless.
    if (box && ChangeLiquid && (!OnlyChangeIfEmpty || box->WaterLevel->GetWaterLevel() <= WaterLevel::kEmptyLevel)) {
        co_await box->WaterLevel->ChangeLiquid(Liquid);
    }
    if (box && ChangeLevel) {
        const auto level = static_cast<float>(data.Evaluate(*Level));
        co_await box->WaterLevel->ChangeWaterLevel(data.Source, level, *data.RandomGenerator);
    }
}

FIELDS(ReplaceClaw) {
    FIELD(Claw).Required();
}

Engine::Task ReplaceClaw::ExecuteAction(AbilityData& /*data*/) const {
    return Game::Instance->ClawMachine->ReplaceNextClaw(Claw);
}

FIELDS(AddClawSetting) {
    FIELD(Claw).Required();
}

Engine::Task AddClawSetting::ExecuteAction(AbilityData& data) const {
    if (data.Source && data.Source->IsFighter()) {
        return Game::Instance->ClawMachine->AddClawNextTurn(Claw);
    }
    // Also reached when there is no source.
    Game::Instance->ClawMachine->SetNextEnemyClaw(Claw);
    return {};
}

FIELDS(ClawItemsAction) {
    FIELD(EnemyClaw).Required();
}

Engine::Task ClawItemsAction::ExecuteAction(AbilityData& data) const {
    const Engine::Ref<ClawMachine> machine = Game::Instance->ClawMachine;
    const Engine::Ref<Enemy> enemy = data.Source.As<Enemy>();
    // A claw only moves in real physics steps, which a reaction does not wait for.
    if (Engine::InSynchronousRun()) {
        // One draw from the ability's generator seeds a separate one, so the grab does not refer
        // to `data` after this method has returned.
        machine->StartTask(GrabUnattended(enemy, EnemyClaw, Engine::Random(data.RandomGenerator->Next())));
        return {};
    }
    return machine->UseEnemyClaw(enemy, EnemyClaw, *data.RandomGenerator);
}

}  // namespace Gameplay
