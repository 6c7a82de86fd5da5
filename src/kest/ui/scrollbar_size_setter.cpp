/*
 * Sets the scrollbar's size again whenever the scroll view moves, besides the calls on enabling
 * and in each late update.
 */
#include "kest/ui/scrollbar_size_setter.h"

#include "engine/assets/fields.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/controls/slider.h"

namespace Kest {

FIELDS(ScrollbarSizeSetter) {
    FIELD(_scrollbarSize);
    FIELD(_scrollbar).Required();
}

void ScrollbarSizeSetter::OnCreate() {
    // Without a scroll view here, those other calls still apply the size.
    if (auto* view = Owner().Get<Engine::ScrollView>()) {
        view->OnValueChanged.Subscribe(this, [this](Engine::Vec2) { Apply(); });
    }
}

void ScrollbarSizeSetter::Apply() {
    _scrollbar->SetSize(_scrollbarSize);
}

}  // namespace Kest
