/*
 * Watches the prize during physics steps and tells the machine when it touches the floor or the
 * active bucket. It also plays bounce sounds and switches the canvas layer while the overview is
 * shown. Init needs a machine whose PachinkoBox already exists, because ChangeItem passes that box
 * on.
 */
#include "gameplay/machines/pachinko/pachinko_item.h"

#include "engine/assets/fields.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "gameplay/items/pickup_item_data.h"
#include "gameplay/machines/pachinko/pachinko_machine.h"
#include "gameplay/run/game.h"
#include "gameplay/settings/game_configuration.h"
#include "platforms/audio/audio_settings.h"
#include "platforms/audio/audio_system.h"
#include "platforms/runtime.h"
#include "ui/hud/overviews/item_overlay_display.h"

namespace Gameplay {

using Platforms::Runtime;

FIELDS(PachinkoItem) {
    FIELD(NormalLayer).Required();
    FIELD(HoverLayer).Required();
    FIELD(Bubble).Required();
}

void PachinkoItem::Init(PachinkoMachine& machine, std::shared_ptr<PickupItemData> data) {
    _machine = &machine;
    ChangeItem(std::move(data));
}

void PachinkoItem::ChangeItem(std::shared_ptr<PickupItemData> data) {
    // The colour must be read first, as the next statement moves data away.
    Bubble->Color = data->GetBubbleColor();
    Super::Init(Runtime::Instance->MouseToolTip, _machine->PachinkoBox, std::move(data));
}

void PachinkoItem::Update() {
    Canvas->SortingLayer = Game::Instance->ClawMachineOverview->IsShown() ? HoverLayer : NormalLayer;
}

void PachinkoItem::FixedUpdate() {
    // After a win the prize may still touch the bucket; without this return, further steps would
    // end the turn again.
    if (_machine->State == PachinkoMachine::EPachinkoState::End) {
        return;
    }
    const PachinkoBox& box = *_machine->PachinkoBox;
    // The floor is tested first, so touching floor and bucket in the same step counts as a miss.
    if (box.FloorTrigger->IsTouching(*MainCollider)) {
        _machine->EndTurn(false);
    } else if (box.IsInsideBucket(*MainCollider)) {
        _machine->EndTurn(true);
    }
}

void PachinkoItem::OnCollisionEnter(const Engine::Collision& collision) {
    constexpr float kSoftestAudibleImpact = 1.0f;
    constexpr double kSecondsBetweenSounds = 0.25;
    // Both conditions must hold. Of hard hits at 10.00, 10.10 and 10.30 seconds, the first and
    // third sound. A hit that stays silent does not restart the interval.
    if (glm::length(collision.RelativeVelocity) > kSoftestAudibleImpact &&
        Engine::Time::Now() - _lastImpactTime >= kSecondsBetweenSounds) {
        _lastImpactTime = Engine::Time::Now();
        Platforms::AudioSystem::PlaySoundEffect(Runtime::Configuration->AudioSettings->PachinkoBounceSound,
                                                Owner().Position());
    }
}

}  // namespace Gameplay
