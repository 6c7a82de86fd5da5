#include "engine/assets/fields.h"
#include "gameplay/machines/claw_machine/claw_machine.h"
#include "mobile/input/touch_controller.h"
#include "ui/view/set_camera_size.h"

namespace Mobile {
namespace {

/// Spreading two fingers zooms in on the machine, until they close again or the claw lets go of its load.
class TouchZoomController final : public Engine::Component {
    REFLECT(TouchZoomController, Engine::Component);

private:
    void Start() override {
        SetEnabled(TouchController::Instance != nullptr);
        Gameplay::ClawMachine::ClawItemsDropped.Subscribe(this, [this] { _setCameraSize->Zoomed = false; });
    }

    void Update() override {
        if (const TouchController* touch = TouchController::Instance; touch && touch->PinchActive()) {
            _setCameraSize->Zoomed = touch->PinchDirection() < 0;
        }
    }

    Engine::Ref<UI::SetCameraSize> _setCameraSize;
};

FIELDS(TouchZoomController) {
    FIELD(_setCameraSize).Required();
}

}  // namespace
}  // namespace Mobile
