#pragma once

#include <memory>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "gameplay/machines/claws/claw_type.h"
#include "gameplay/settings/persistent_asset.h"
#include "utils/translation_term.h"

namespace Gameplay {

class Claw;
class ClawData;

// Speeds are in world units or degrees a second, times in seconds.
// `MoveSpeed` carries the load to the tray, and lifts it out of the box when an enemy holds the claw.

struct NormalClawSettings {
    REFLECT_STRUCT(NormalClawSettings);

    float DropSpeed = 0.0f;
    float PickupSpeed = 0.0f;
    float MoveSpeed = 0.0f;
    float ClawCloseSpeed = 0.0f;
    float ClawOpenSpeed = 0.0f;
    float ClawStrengthPicking = 0.0f;  ///< The fingers' torque until the lift begins,
    float ClawStrengthMoving = 0.0f;   ///< and from then on.
    float ClawClosingTime = 0.0f;
};

struct MagnetClawSettings {
    REFLECT_STRUCT(MagnetClawSettings);

    float DropSpeed = 0.0f;
    float PickupSpeed = 0.0f;
    float MoveSpeed = 0.0f;
    float MagnetStrength = 0.0f;  ///< Over the tray it fades by 10 a second.
};

struct TentacleClawSettings {
    REFLECT_STRUCT(TentacleClawSettings);

    float DropSpeed = 0.0f;
    float PickupSpeed = 0.0f;
    float MoveSpeed = 0.0f;
    float TentacleForce = 0.0f;  ///< The speed at which the outer arms spread in liquid.
};

struct HarpoonClawSettings {
    REFLECT_STRUCT(HarpoonClawSettings);

    float PickupSpeed = 0.0f;
    float MoveSpeed = 0.0f;
    float ShootForce = 0.0f;  ///< An impulse.
};

struct AntiGravityClawSettings {
    REFLECT_STRUCT(AntiGravityClawSettings);

    float MoveSpeed = 0.0f;
    Engine::Vec2 Gravity{0.0f};  ///< An enemy's claw turns items against it, and so needs it to point down.
    float GravityChangeTime = 0.0f;
    float WaitToMoveTime = 0.0f;
};

struct SlingShotClawSettings {
    REFLECT_STRUCT(SlingShotClawSettings);

    float RotationSpeed = 0.0f;
    float BallLaunchSpeed = 0.0f;  ///< An impulse,
    float BallBounceForce = 0.0f;  ///< as is this, at every collision.
    int MaxBounces = 0;            ///< The items that one ball can hit.
};

struct StickyCaneClawSettings {
    REFLECT_STRUCT(StickyCaneClawSettings);

    float DropSpeed = 0.0f;
    float PickupSpeed = 0.0f;
    float MoveSpeed = 0.0f;
};

struct PropellerClawSettings {
    REFLECT_STRUCT(PropellerClawSettings);

    float MoveSpeed = 0.0f;  ///< Not heeded.
    float BlowSpeed = 0.0f;  ///< The wind's force.
    float BlowAngle = 0.0f;
    float RotationSpeed = 0.0f;
    float PropellerSpriteRotationSpeed = 0.0f;
};

/// A claw that the player or an enemy can hold. The component on its template reads the block of its own kind.
class ClawSetting final : public PersistentAsset {
    REFLECT(ClawSetting, PersistentAsset);

    Utils::TranslationTerm Name;
    Utils::TranslationTerm Description;
    Engine::Color TextColor;
    EClawType Type = EClawType::Normal;
    bool CanBeUsedByPlayer = false;  ///< Whether the perk that deals random claws may deal this one.
    float HorizontalSpeed = 0.0f;    ///< For steering, and for coming and going.
    float VerticalSpeed = 0.0f;      ///< For coming and going.
    Gameplay::NormalClawSettings NormalClawSettings;
    Gameplay::MagnetClawSettings MagnetClawSettings;
    Gameplay::TentacleClawSettings TentacleClawSettings;
    Gameplay::HarpoonClawSettings HarpoonClawSettings;
    AntiGravityClawSettings AntigravityClawSettings;
    Gameplay::SlingShotClawSettings SlingShotClawSettings;
    Gameplay::StickyCaneClawSettings StickyCaneClawSettings;
    Gameplay::PropellerClawSettings PropellerClawSettings;
    Engine::Ref<Claw> Template;

    std::shared_ptr<ClawData> GenerateData() const;
};

}  // namespace Gameplay
