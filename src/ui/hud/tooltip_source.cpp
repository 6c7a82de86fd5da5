/*
 * Shows the shared tooltip when the pointer enters and hides it when the pointer leaves or the
 * component is disabled.
 */
#include "ui/hud/tooltip_source.h"

#include <utility>

#include "gameplay/run/tool_tip.h"
#include "ui/popups/shared_popups.h"

namespace UI {

void TooltipSource::OnPointerEnter(const Engine::PointerEvent& /*event*/) {
    std::string title;
    std::string description;
    GetTooltip(title, description);
    _isHover = !title.empty() && MouseToolTip();
    if (_isHover) {
        MouseToolTip()->Show(title, description, HasDynamicWidth());
    }
}

void TooltipSource::OnPointerExit(const Engine::PointerEvent& /*event*/) {
    EndHover();
}

void TooltipSource::OnDisable() {
    EndHover();
}

void TooltipSource::EndHover() {
    // Reading the flag also clears it, so leaving and then being disabled hides the tooltip once,
    // and a source that showed nothing hides nothing.
    if (std::exchange(_isHover, false)) {
        HideMouseToolTip();
    }
}

}  // namespace UI
