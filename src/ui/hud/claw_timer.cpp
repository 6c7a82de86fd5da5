/*
 * Shows the share of time left as the fill amount and colour of one image.
 */
#include "ui/hud/claw_timer.h"

#include "engine/assets/fields.h"
#include "engine/ui/image.h"

namespace UI {

FIELDS(ClawTimer) {
    FIELD(Fill).Required();
    FIELD(Color);
}

void ClawTimer::UpdatePercentage(float value) const {
    Fill->FillAmount = Engine::Clamp01(value);
    Fill->Color = Color.Evaluate(value);
}

}  // namespace UI
