/*
 * Swaps the spacing, padding and alignment of a linear layout for its own values while the current
 * claw has the trigger type, and puts the first values back afterwards. Two events of the claw
 * machine drive it while it is enabled, and `_isOverridden` keeps repeated events from applying or
 * undoing anything twice.
 */
#include "ui/hud/claw_layout_override.h"

#include "engine/assets/fields.h"
#include "gameplay/machines/claw_machine/claw_machine.h"
#include "gameplay/machines/claws/claw.h"
#include "gameplay/run/game.h"

namespace UI {

using Gameplay::ClawMachine;

FIELDS(ClawLayoutOverride) {
    FIELD(_triggerClaw);
    FIELD(_overrideSpacing);
    FIELD(_spacing);
    FIELD(_overridePadding);
    FIELD(_padding);
    FIELD(_overrideChildAlignment);
    FIELD(_childAlignment);
}

void ClawLayoutOverride::OnCreate() {
    _group = Owner().Get<Engine::LinearLayout>();
    // Read once, before any override, because `Restore` has no other source for these values.
    _original = {_group->Spacing(), _group->Padding(), _group->Align()};
}

void ClawLayoutOverride::OnEnable() {
    ClawMachine::ClawReady.Subscribe(this, &ClawLayoutOverride::FollowCurrentClaw);
    ClawMachine::ClawActionFinished.Subscribe(this, &ClawLayoutOverride::Restore);
    // A claw may have become ready before the subscription, so the state is checked at once.
    FollowCurrentClaw();
}

void ClawLayoutOverride::OnDisable() {
    ClawMachine::ClawReady.Unsubscribe(this);
    ClawMachine::ClawActionFinished.Unsubscribe(this);
    Restore();
}

void ClawLayoutOverride::FollowCurrentClaw() {
    const ClawMachine* machine = Gameplay::Game::Instance ? Gameplay::Game::Instance->ClawMachine.Get() : nullptr;
    if (!machine || !machine->CurrentClaw || machine->CurrentClaw->Data->Type != _triggerClaw) {
        Restore();
    } else if (!std::exchange(_isOverridden, true)) {
        // An unset `_padding` falls back to the original one.
        Arrange({_spacing, _padding.value_or(_original.Padding), _childAlignment});
    }
}

void ClawLayoutOverride::Restore() {
    if (std::exchange(_isOverridden, false)) {
        Arrange(_original);
    }
}

void ClawLayoutOverride::Arrange(const Arrangement& arrangement) const {
    // The same switches guard applying and restoring, so an aspect that is not overridden is never
    // written.
    if (_overrideSpacing) {
        _group->SetSpacing(arrangement.Spacing);
    }
    if (_overridePadding) {
        _group->SetPadding(arrangement.Padding);
    }
    if (_overrideChildAlignment) {
        _group->SetAlign(arrangement.Alignment);
    }
}

}  // namespace UI
