/*
 * Finds the popups through Runtime::Instance at each call, so that screens need neither a
 * reference nor a check of their own: without a runtime or the popup, queries give null or false.
 */
#include "ui/popups/shared_popups.h"

#include "gameplay/run/tool_tip.h"
#include "platforms/runtime.h"
#include "ui/popups/item_detail_popup.h"

namespace UI {
namespace {

using Platforms::Runtime;

ItemDetailPopup* ItemDetails() {
    return Runtime::Instance ? Runtime::Instance->ItemDetails.Get() : nullptr;
}

}  // namespace

Gameplay::ToolTip* MouseToolTip() {
    return Runtime::Instance ? Runtime::Instance->MouseToolTip.Get() : nullptr;
}

void HideMouseToolTip() {
    if (Gameplay::ToolTip* toolTip = MouseToolTip()) {
        toolTip->Hide();
    }
}

bool AreItemDetailsShown() {
    return ItemDetails() && ItemDetails()->IsShown();
}

void ShowItemDetails(const std::shared_ptr<Gameplay::PickupItemData>& item, bool showUpgrade) {
    // A null item leaves the popup as it is, open or closed.
    if (item && ItemDetails()) {
        ItemDetails()->Init(item, showUpgrade);
    }
}

}  // namespace UI
