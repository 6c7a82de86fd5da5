#pragma once

#include "engine/scene/component.h"
#include "gameplay/items/item_types.h"

namespace UI {

/// The fortune teller, whose cards steer later rewards.
class FortuneTellerUI final : public Engine::Component {
    REFLECT(FortuneTellerUI, Engine::Component);

public:
    std::shared_ptr<Gameplay::PickupItemData> BoughtItem;  ///< Null until a card is chosen.

    void Init();
    /// Ends when the player has finished here.
    Engine::Task ShowAndWait();
    void CleanUp();
};

}  // namespace UI
