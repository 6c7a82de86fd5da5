#pragma once

#include "engine/scene/component.h"

namespace UI {

/// The full-screen view of one item or enemy.
class ItemDetailPopup final : public Engine::Component {
    REFLECT(ItemDetailPopup, Engine::Component);

public:
    bool IsShown() const;
};

}  // namespace UI
