#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"

namespace Gameplay {
class CollectedItemData;
}

namespace UI {

/// The tube up which collected items roll to be used.
class CollectedItemDisplay final : public Engine::Component {
    REFLECT(CollectedItemDisplay, Engine::Component);

public:
    std::vector<std::shared_ptr<Gameplay::CollectedItemData>> AllCollectedItems;  ///< Those of the last grab.

    void Init();
    void CleanUp();
    void ResetItems();
    void AddItem(std::shared_ptr<Gameplay::CollectedItemData> item);
    /// The item that waits at the end of the tube, which is then in use; null when none does.
    std::shared_ptr<Gameplay::CollectedItemData> GetNextItem();
    void RemoveCurrentItem();
    bool HasItemsLeft() const;
};

}  // namespace UI
