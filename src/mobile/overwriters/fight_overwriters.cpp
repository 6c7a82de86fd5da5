/*
 * Writes mobile values over the interface settings of the current run's claw machine and dungeon.
 * Each overwriter acts only when OverwriteUi is called and returns early if there is no game to
 * change. They share no state of their own, but both take a spawn position setting: one shifts the
 * machine's parts by its room offset, the other hands it to the dungeon.
 */
#include "mobile/overwriters/fight_overwriters.h"

#include "engine/assets/fields.h"
#include "engine/ui/label.h"
#include "gameplay/machines/claw_machine/claw_machine.h"
#include "gameplay/machines/claw_machine/claw_machine_box.h"
#include "gameplay/rooms/dungeon.h"
#include "gameplay/rooms/dungeon_spawn_positions.h"
#include "gameplay/run/game.h"
#include "ui/hud/combatants/enemy_intent_display.h"
#include "ui/hud/combatants/health_bar.h"
#include "ui/items/item_deck_display.h"
#include "ui/widgets/exposed_button.h"

namespace Mobile {
namespace {

using Gameplay::Game;

/// The object at the top of the scene that `object` is part of.
Engine::SceneObject& TopmostAbove(Engine::SceneObject& object) {
    // Scenes sit directly under the world root, so the climb stops one level below a scene: for
    // root, scene, A, B it returns A. The object passed in must lie inside a scene, since the
    // climb does not check for a missing parent.
    Engine::SceneObject* parent = object.Parent();
    return parent->Parent() == &Engine::WorldRoot() ? object : TopmostAbove(*parent);
}

}  // namespace

FIELDS(ClawMachineUiOverwriter) {
    FIELD(_skipButtonPosition);
    FIELD(_spawnPositionsOverwrite);
    FIELD(_clawMachineBoxSetting);
}

void ClawMachineUiOverwriter::OverwriteUi() const {
    if (!Game::Instance || !Game::Instance->ClawMachine) {
        return;
    }
    const Gameplay::ClawMachine& machine = *Game::Instance->ClawMachine;
    MoveInWorld(machine.SkipTurnButton->Owner(), _skipButtonPosition);
    machine.SkipTurnButton->AlwaysShowGlyph = false;

    // The skip button has already been moved by now, so its change applies even when the room
    // keeps its place.
    if (!_spawnPositionsOverwrite || !_spawnPositionsOverwrite->ChangeRoomPosition) {
        return;
    }
    const Engine::Vec2 offset = _spawnPositionsOverwrite->RoomOffset;
    if (_clawMachineBoxSetting) {
        _clawMachineBoxSetting->PositionOffset = offset;
    }
    Engine::SceneObject& root = TopmostAbove(machine.PerkDisplay->Owner());
    // The box setting receives the offset itself, while this root moves the opposite way from
    // wherever it stands, so each call shifts it by a further offset.
    root.SetLocalPosition(root.LocalPosition() - offset);
}

FIELDS(DungeonUiOverwriter) {
    FIELD(_healthBarTemplate);
    FIELD(_intentFontSize);
    FIELD(_spawnPositionsOverwrite);
    FIELD(_healthBarOffset);
}

void DungeonUiOverwriter::OverwriteUi() const {
    if (!Game::Instance) {
        return;
    }
    Gameplay::Dungeon& dungeon = *Game::Instance->Dungeon;
    dungeon.IntentDisplayTemplate->IntentTemplate->Amount->SetFontSize(_intentFontSize);
    // The offset goes with the template: without a template the dungeon keeps both of its own
    // values.
    if (_healthBarTemplate) {
        dungeon.HealthBarTemplate = _healthBarTemplate;
        dungeon.HealthBarOffset = _healthBarOffset;
    }
    dungeon.SpawnPositionSetting = _spawnPositionsOverwrite;
}

}  // namespace Mobile
