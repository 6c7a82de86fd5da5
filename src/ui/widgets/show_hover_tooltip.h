#pragma once

#include "ui/hud/tooltip_source.h"
#include "utils/translation_term.h"

namespace UI {

/// Shows a fixed text in the mouse tooltip while the pointer rests on its object.
class ShowHoverTooltip final : public TooltipSource {
    REFLECT(ShowHoverTooltip, Engine::Component);

public:
    Utils::TranslationTerm Title;
    Utils::TranslationTerm Description;
    bool DynamicWidth = false;

    void GetTooltip(std::string& title, std::string& description) const override;

protected:
    bool HasDynamicWidth() const override { return DynamicWidth; }
};

}  // namespace UI
