#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/component.h"
#include "gameplay/machines/claws/claw_data.h"
#include "gameplay/machines/claws/sound_loop.h"

namespace Engine {
class Body;
class Collider;
class LineRenderer;
}  // namespace Engine

namespace Platforms {
class AudioSettings;
}

namespace Gameplay {

class ClawMachineBox;
class PickupItem;

/// What all kinds of claw share: coming, being steered, going, and the steps that their grabs are made of.
/// Everything moves the slider, once in each physics step; the rest of a claw hangs from it.
class Claw : public Engine::Component {
    REFLECT(Claw, Engine::Component);

    Engine::Ref<Engine::LineRenderer> RopeRenderer;
    Engine::Ref<Engine::Body> Slider;
    bool StartInCenter = false;
    bool DespawnInCenter = false;
    bool HasCenterOffset = false;
    Engine::Vec2 CenterOffset{0.0f};

    bool SpawnMovementDone = false;
    Engine::Ref<ClawMachine> Machine;
    std::shared_ptr<ClawData> Data;
    bool HasDropped = false;

    void Init(ClawMachine& machine, std::shared_ptr<ClawData> data);

    /// Moves up to that place in the queue; without such a place it stays where it is.
    Engine::Task MoveToSpawnPosition(int positionIndex);
    Engine::Task MoveToStartPosition();
    /// Leaves the box, and is destroyed.
    Engine::Task Despawn();

    /// Steering, for one physics step. The modifier runs from 0 to 1. A claw can end one step beyond a limit.
    virtual void MoveRight(float speedModifier);
    virtual void MoveLeft(float speedModifier);
    /// Starts the grab, at whose end the machine hears `OnClawActionFinished`.
    void DropClaw();
    /// The second press of the drop button, which ends a descent or a flight early.
    void InterruptCommand() { _interrupt = true; }

    /// A whole grab without the player, which ends above the box with the catch still held.
    virtual Engine::Task EnemyClawRoutine(Engine::Vec2 startPosition) = 0;
    virtual std::vector<Engine::Ref<PickupItem>> GetItemsCollectedByEnemy();

protected:
    /// For how many seconds the present contact must last to end a descent; nothing while there is no contact.
    using ContactTest = std::function<std::optional<float>()>;

    /// The pause between two steps of a grab.
    static constexpr float kBeat = 0.25f;
    /// The pause over the tray, in which the load stops swinging.
    static constexpr float kSettleSeconds = 0.5f;
    /// How long a claw that holds by force or glue stays down, and how long its load is given to fall.
    static constexpr float kGatherSeconds = 1.5f;
    static constexpr float kFallSeconds = 0.75f;
    /// How long a claw that feels items pushes on into them.
    static constexpr float kDigSeconds = 1.0f;

    virtual void Init() = 0;
    /// The claw has reached its start position. Takes a frame.
    virtual Engine::Task OnClawSpawned();
    /// The player's grab.
    virtual Engine::Task Drop() = 0;

    void Update() override;
    void FixedUpdate() override;
    void OnDestroyRequested() override;

    const ClawSetting& Setting() const { return *Data->Setting; }
    ClawMachineBox& Box() const;
    static const Platforms::AudioSettings& Sounds();
    static bool TouchesItems(Engine::Collider& area);
    bool IsInterrupted() const { return _interrupt; }

    Engine::Task MoveToCustomStartPosition(Engine::Vec2 startPosition);
    /// Ends at the height `low`, on an interrupt, after a lasting contact, or when its time is up.
    Engine::Task Descend(float low, float speed, ContactTest contact = {});
    Engine::Task RiseTo(float height, float speed);
    Engine::Task CarryToTray(float speed);
    /// Back up to the start height, or that much higher, and across to the tray.
    Engine::Task LiftAndCarry(float liftSpeed, float carrySpeed, float extraHeight = 0.0f);
    /// Reports the release, gets out of the load's way, and gives it time to fall: more on the turn's last round.
    Engine::Task LetLoadFall(float seconds);
    /// The end of an enemy's grab: out through the open top, which shuts below the catch.
    Engine::Task LiftOutOfBox(float speed);
    void SetTopWallOpen(bool open) const;
    /// Lets the claw pass through everything.
    void DisableClawCollider() const;

private:
    Engine::Task PlayGrab();
    /// Unlike the steps of a grab, these end up to one step past their mark.
    Engine::Task SlideUntil(Engine::Vec2 velocity, std::function<bool(Engine::Vec2)> hasArrived);
    Engine::Task SlideRightTo(float x);
    void DrawRig() const;

    Engine::Ref<Engine::SceneObject> _trolley;    ///< Comes down with the claw, and stays on the rail.
    Engine::Ref<Engine::SceneObject> _queueIcon;  ///< Stands in for the claw while that waits out of sight.
    float _trolleyGap = 0.0f;                     ///< The least height of the trolley above the slider.

    Engine::Ref<ClawMachineBox> _box;
    SoundLoop _horizontalMoveSound;
    SoundLoop _verticalMoveSound;
    Engine::Vec2 _previousSliderPosition{0.0f};
    bool _interrupt = false;
    bool _shouldDestroy = false;
};

}  // namespace Gameplay
