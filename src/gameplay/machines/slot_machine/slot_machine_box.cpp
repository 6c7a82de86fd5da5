/*
 * Animates the lever by moving its knob and changing the height of its stick together, down and
 * back up. It also creates the box from a template under the machine and links it to its setting.
 */
#include "gameplay/machines/slot_machine/slot_machine_box.h"

#include "engine/assets/fields.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"

namespace Gameplay {

FIELDS(SlotMachineBox) {
    FIELD(Reels).Required();
    FIELD(RewardSpawnPoint).Required();
    FIELD(Knob).Required();
    FIELD(KnobStartPosition).Required();
    FIELD(KnobEndPosition).Required();
    FIELD(Stick).Required();
    FIELD(StickStartHeight);
    FIELD(StickEndHeight);
}

Engine::Task SlotMachineBox::AnimateSlotHandle(float duration) {
    // Each direction takes half the time: a duration of 1 second gives 0.5 down and 0.5 back.
    co_await MoveLever(KnobEndPosition->Position(), StickEndHeight, duration / 2.0f);
    co_await MoveLever(KnobStartPosition->Position(), StickStartHeight, duration / 2.0f);
}

Engine::Task SlotMachineBox::MoveLever(Engine::Vec2 knobPosition, float stickHeight, float duration) {
    // This tween is not awaited, so it runs beside the height tween. Equal durations and linear
    // easing keep knob and stick in step; changing one alone would pull them apart.
    Engine::Tweens::Move(*Knob, knobPosition, duration).SetEase(Engine::EEase::Linear);
    co_await LerpSpriteHeight(Stick, stickHeight, duration);
}

Engine::Task SlotMachineBox::LerpSpriteHeight(Engine::Ref<Engine::SpriteRenderer> renderer, float targetHeight,
                                              float duration) {
    // Starting from the current height avoids a jump.
    co_await Engine::Tweens::Field(*renderer, renderer->Size.y, targetHeight, duration).SetEase(Engine::EEase::Linear);
}

FIELDS(SlotMachineBoxSetting) {
    FIELD(Template).Required();
}

Engine::Ref<SlotMachineBox> SlotMachineBoxSetting::CreateBox(const Engine::Component& machine) const {
    const Engine::Ref<SlotMachineBox> box = Engine::Instantiate(Template, &machine.Owner());
    box->Setting = this;
    return box;
}

}  // namespace Gameplay
