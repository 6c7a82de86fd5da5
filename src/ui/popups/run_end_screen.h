#pragma once

#include <memory>

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace Gameplay {
class FighterData;
}

namespace UI {

/// Offers endless play or the end of the run, once the last boss is beaten.
class RunEndScreen final : public Engine::Component {
    REFLECT(RunEndScreen, Engine::Component);

public:
    static inline Engine::Event<> OnRunEndButtonClicked;

    Engine::Task ShowAndWait(std::shared_ptr<Gameplay::FighterData> fighter);
    bool IsShown() const;
};

}  // namespace UI
