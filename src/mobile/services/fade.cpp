/*
 * Fades a canvas group by tweening its alpha, with one closing step shared by the instant and the
 * timed path.
 */
#include "mobile/services/fade.h"

#include "engine/tween/tween.h"
#include "engine/ui/canvas_group.h"

namespace Mobile {

void FadeInOrOut(Engine::CanvasGroup& group, bool show, float seconds) {
    const float alpha = show ? 1.0f : 0.0f;
    const auto finish = [&group, show, alpha] {
        group.Alpha = alpha;
        group.Owner().SetActive(show);
    };
    // Otherwise an earlier fade-out could complete later and deactivate a group that has just been
    // shown.
    Engine::Tweens::Kill(group);
    if (seconds <= 0.0f) {
        finish();
        return;
    }
    if (show) {
        group.Alpha = 0.0f;
        group.Owner().SetActive(true);
    }
    Engine::Tweens::Field(group, group.Alpha, alpha, seconds).UseRealTime().OnComplete(finish);
}

}  // namespace Mobile
