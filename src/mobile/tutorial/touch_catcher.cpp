/*
 * Switches a canvas group between catching input and letting it through, with its alpha following.
 */
#include "mobile/tutorial/touch_catcher.h"

#include "engine/assets/fields.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas_group.h"

namespace Mobile {

FIELDS(TouchCatcher) {
    FIELD(_canvasGroup).Required();
    FIELD(_tweenDuration);
    FIELD(_activeOnStart);
}

void TouchCatcher::Show(bool active, bool forced, bool instant) {
    if (!forced && active == _shown) {
        return;
    }
    _shown = _canvasGroup->Interactable = _canvasGroup->BlocksPointer = active;
    const float alpha = active ? 1.0f : 0.0f;
    // A fade still running would go on writing the alpha.
    Engine::Tweens::Kill(*_canvasGroup);
    if (instant) {
        _canvasGroup->Alpha = alpha;
    } else {
        // Starts at the present alpha, so reversing midway causes no jump.
        Engine::Tweens::Field(*_canvasGroup, _canvasGroup->Alpha, alpha, _tweenDuration).UseRealTime();
    }
}

}  // namespace Mobile
