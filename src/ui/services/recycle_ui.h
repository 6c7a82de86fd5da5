#pragma once

#include "engine/scene/component.h"

namespace UI {

/// The recycler, who takes items out of the deck for a fee.
class RecycleUI final : public Engine::Component {
    REFLECT(RecycleUI, Engine::Component);

public:
    void Init();
    /// Ends when the player has finished here.
    Engine::Task ShowAndWait();
};

}  // namespace UI
