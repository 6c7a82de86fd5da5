#pragma once

#include "engine/scene/component.h"

namespace UI {

/// The last screen of a run.
class GameOverScreen final : public Engine::Component {
    REFLECT(GameOverScreen, Engine::Component);

public:
    void Show();
    bool IsShown() const;
};

}  // namespace UI
