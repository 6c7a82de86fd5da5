/*
 * Fills the tooltip from two translation terms, turned into text anew at each request.
 */
#include "ui/widgets/show_hover_tooltip.h"

#include "engine/assets/fields.h"

namespace UI {

FIELDS(ShowHoverTooltip) {
    FIELD(Title);
    FIELD(Description);
    FIELD(DynamicWidth);
}

void ShowHoverTooltip::GetTooltip(std::string& title, std::string& description) const {
    title = Title.ToString();
    description = Description.ToString();
}

}  // namespace UI
