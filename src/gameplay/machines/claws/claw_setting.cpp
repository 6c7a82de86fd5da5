/*
 * Lists the fields of the claw settings for the asset system, and makes the claws of a run out of
 * them. Each kind of claw has its own block of tuning values, and `ClawSetting` holds one block of
 * every kind next to what all claws share. `GenerateData` links a new `ClawData` back to its
 * setting, from which the claw later takes its template and its tuning.
 */
#include "gameplay/machines/claws/claw_setting.h"

#include "engine/assets/fields.h"
#include "gameplay/machines/claws/claw.h"

namespace Gameplay {

FIELDS(NormalClawSettings) {
    FIELD(DropSpeed).Required();
    FIELD(PickupSpeed).Required();
    FIELD(MoveSpeed).Required();
    FIELD(ClawCloseSpeed).Required();
    FIELD(ClawOpenSpeed).Required();
    FIELD(ClawStrengthPicking).Required();
    FIELD(ClawStrengthMoving).Required();
    FIELD(ClawClosingTime).Required();
}

FIELDS(MagnetClawSettings) {
    FIELD(DropSpeed).Required();
    FIELD(PickupSpeed).Required();
    FIELD(MoveSpeed).Required();
    FIELD(MagnetStrength).Required();
}

FIELDS(TentacleClawSettings) {
    FIELD(DropSpeed).Required();
    FIELD(PickupSpeed).Required();
    FIELD(MoveSpeed).Required();
    FIELD(TentacleForce).Required();
}

FIELDS(HarpoonClawSettings) {
    FIELD(PickupSpeed).Required();
    FIELD(MoveSpeed).Required();
    FIELD(ShootForce).Required();
}

FIELDS(AntiGravityClawSettings) {
    FIELD(MoveSpeed).Required();
    FIELD(Gravity).Required();
    FIELD(GravityChangeTime).Required();
    FIELD(WaitToMoveTime).Required();
}

FIELDS(SlingShotClawSettings) {
    FIELD(RotationSpeed).Required();
    FIELD(BallLaunchSpeed).Required();
    FIELD(BallBounceForce).Required();
    FIELD(MaxBounces).Required();
}

FIELDS(StickyCaneClawSettings) {
    FIELD(DropSpeed).Required();
    FIELD(PickupSpeed).Required();
    FIELD(MoveSpeed).Required();
}

FIELDS(PropellerClawSettings) {
    // The one field in the blocks that is not marked as required; it stays 0 when an asset leaves
    // it out.
    FIELD(MoveSpeed);
    FIELD(BlowSpeed).Required();
    FIELD(BlowAngle).Required();
    FIELD(RotationSpeed).Required();
    FIELD(PropellerSpriteRotationSpeed).Required();
}

FIELDS(ClawSetting) {
    FIELD(Name);
    FIELD(Description);
    FIELD(TextColor);
    FIELD(Type);
    FIELD(CanBeUsedByPlayer);
    FIELD(HorizontalSpeed).Required();
    FIELD(VerticalSpeed).Required();
    // The blocks are optional although fields inside them are required, so an asset need not fill
    // in those of other kinds.
    FIELD(NormalClawSettings);
    FIELD(MagnetClawSettings);
    FIELD(TentacleClawSettings);
    FIELD(HarpoonClawSettings);
    FIELD(AntigravityClawSettings);
    FIELD(SlingShotClawSettings);
    FIELD(StickyCaneClawSettings);
    FIELD(PropellerClawSettings);
    FIELD(Template).Required();
}

// Two calls give two separate claws of the same setting. The data holds a bare pointer to this
// setting, which must outlive it, while `Type` is copied.
std::shared_ptr<ClawData> ClawSetting::GenerateData() const {
    auto data = std::make_shared<ClawData>();
    data->Setting = this;
    data->Type = Type;
    return data;
}

}  // namespace Gameplay
