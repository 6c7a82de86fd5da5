#pragma once

#include "engine/core/event.h"
#include "engine/ui/selectable.h"

namespace Engine {

/// A plain button, which tells its listeners of a click or a submit.
class Button final : public Selectable {
    REFLECT(Button, Selectable);

    Event<> OnClick;

    void OnSubmit() override;
    void OnPointerClick(const PointerEvent& event) override;
};

}  // namespace Engine
