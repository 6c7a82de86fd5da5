#include "ui/hud/tooltip_source.h"

#include <utility>

#include "gameplay/run/tool_tip.h"
#include "platforms/runtime.h"

namespace UI {

using Platforms::Runtime;

void TooltipSource::OnPointerEnter(const Engine::PointerEvent& /*event*/) {
    std::string title;
    std::string description;
    GetTooltip(title, description);
    if (!title.empty()) {
        Runtime::Instance->MouseToolTip->Show(title, description, HasDynamicWidth());
    }
    _isHover = true;
}

void TooltipSource::OnPointerExit(const Engine::PointerEvent& /*event*/) {
    EndHover();
}

void TooltipSource::OnDisable() {
    EndHover();
}

void TooltipSource::EndHover() {
    // When a scene closes, the tooltip may have gone first.
    if (std::exchange(_isHover, false) && Runtime::Instance && Runtime::Instance->MouseToolTip) {
        Runtime::Instance->MouseToolTip->Hide();
    }
}

}  // namespace UI
