/*
 * Compares the screen's size with the last known one each frame and raises a static event when
 * they differ.
 */
#include "mobile/layout/screen_size_change_detector.h"

#include "engine/assets/fields.h"
#include "engine/render/screen.h"

namespace Mobile {

using Engine::Screen;

FIELDS(ScreenSizeChangeDetector) {}

void ScreenSizeChangeDetector::ResetStatics() {
    ComponentPublishBehaviour::ResetStatics();
    OnScreenSizeChanged.Clear();
}

void ScreenSizeChangeDetector::OnPublish() {
    // Starting from the real size keeps the first update from reporting a change from zero.
    _lastScreenSize = Screen::Size();
}

void ScreenSizeChangeDetector::Update() {
    // The new size is stored before the event is raised, so listeners that ask for the aspect
    // ratio get the new one.
    if (std::exchange(_lastScreenSize, Screen::Size()) != Screen::Size()) {
        OnScreenSizeChanged.Raise();
    }
}

}  // namespace Mobile
