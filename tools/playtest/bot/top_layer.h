#pragma once

#include "ui/widgets/navigation_layer.h"

namespace Playtest {

/// The screen or popup that has the focus, if it is a `Screen`.
template <class Screen>
Screen* OnTop() {
    return UI::NavigationLayer::CurrentLayer ? UI::NavigationLayer::CurrentLayer->Owner().Get<Screen>() : nullptr;
}

template <class Screen>
bool IsOnTop() {
    return OnTop<Screen>() != nullptr;
}

}  // namespace Playtest
