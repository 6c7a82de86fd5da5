#pragma once

#include <memory>

namespace Gameplay {
class PickupItemData;
class ToolTip;
}  // namespace Gameplay

/// The popups that all screens of a scene share. A scene may lack them, and then nothing happens.
namespace UI {

Gameplay::ToolTip* MouseToolTip();
void HideMouseToolTip();

/// While they are, other screens ignore their input.
bool AreItemDetailsShown();
void ShowItemDetails(const std::shared_ptr<Gameplay::PickupItemData>& item, bool showUpgrade);

}  // namespace UI
