/*
 * Moves scroll views without a mouse. One component pushes a scrollbar by an input axis, the other
 * brings the selected element into view every frame.
 */
#include "ui/widgets/scrolling_list.h"

#include "engine/assets/fields.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/event_system.h"
#include "platforms/runtime.h"
#include "platforms/settings/platform_settings.h"
#include "utils/extension_methods.h"

namespace UI {

using Platforms::Runtime;

FIELDS(ScrollingList) {
    FIELD(Scrollbar).Required();
}

void ScrollingList::ScrollByInput(Engine::Scrollbar& scrollbar, Platforms::InputActionIds axis) {
    const float push = Engine::Input::Axis(axis);
    if (push != 0.0f && Runtime::Settings) {
        // A longer list has a smaller handle and so moves its value more slowly, which evens out
        // the pace of the content. With a scroll speed of 1 and a handle of 0.25, a full push
        // moves the value by 1 * 0.25 * 2 = 0.5 per second.
        const float speed = Runtime::Settings->ActiveSettings.ScrollSpeed * scrollbar.Size() * 2.0f;
        scrollbar.SetValue(scrollbar.Value() + push * speed * Engine::Time::RealDelta());
    }
}

void ScrollingList::Update() {
    ScrollByInput(*Scrollbar);
}

FIELDS(SnapScrollToSelection) {
    FIELD(ScrollView).Required();
}

void SnapScrollToSelection::Update() {
    const Engine::SceneObject* selected = Engine::EventSystem::Selected();
    if (Runtime::CurrentControlScheme == Platforms::EControlScheme::Mouse || !selected) {
        return;
    }
    // A selection outside this view is ignored, so it does not scroll for its neighbours.
    if (const auto* rect = selected->Get<Engine::RectTransform>(); rect && selected->IsBelow(ScrollView->Owner())) {
        Utils::ExtensionMethods::FocusOnItem(*ScrollView, *rect);
    }
}

}  // namespace UI
