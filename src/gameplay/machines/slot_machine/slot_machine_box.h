/*
 * Declares the slot machine's cabinet, which gathers three reels, a lever made of a knob and a
 * stick, and a spawn point for rewards, and the asset that makes such a cabinet from a template.
 */
#pragma once

#include <array>

#include "gameplay/machines/slot_machine/slot_machine_reel.h"
#include "gameplay/settings/persistent_asset.h"

namespace Gameplay {

class SlotMachineBoxSetting;

/// The slot machine's cabinet for one room. Its prizes are its children.
class SlotMachineBox final : public Engine::Component {
    REFLECT(SlotMachineBox, Engine::Component);

    // Sizes the array, so Reels has three slots from the start, even before a reel is assigned to
    // them.
    static constexpr std::size_t kReelCount = 3;

    // Null by default. As a plain pointer it does not keep the asset alive.
    const SlotMachineBoxSetting* Setting = nullptr;
    std::array<Engine::Ref<SlotMachineReel>, kReelCount> Reels;
    Engine::Ref<Engine::SceneObject> RewardSpawnPoint;
    Engine::Ref<Engine::SceneObject> Knob;
    Engine::Ref<Engine::SceneObject> KnobStartPosition;
    Engine::Ref<Engine::SceneObject> KnobEndPosition;
    Engine::Ref<Engine::SpriteRenderer> Stick;
    float StickStartHeight = 0.0f;
    float StickEndHeight = 0.0f;

    /// Pulls the lever and lets it go again.
    Engine::Task AnimateSlotHandle(float duration);

private:
    Engine::Task MoveLever(Engine::Vec2 knobPosition, float stickHeight, float duration);
    // Being static it has no box to work on, so everything it needs comes in as arguments.
    static Engine::Task LerpSpriteHeight(Engine::Ref<Engine::SpriteRenderer> renderer, float targetHeight,
                                         float duration);
};

class SlotMachineBoxSetting final : public PersistentAsset {
    REFLECT(SlotMachineBoxSetting, PersistentAsset);

    Engine::Ref<SlotMachineBox> Template;

    Engine::Ref<SlotMachineBox> CreateBox(const Engine::Component& machine) const;
};

}  // namespace Gameplay
