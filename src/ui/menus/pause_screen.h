#pragma once

#include "engine/scene/component.h"

namespace UI {

/// The menu of a paused run.
class PauseScreen final : public Engine::Component {
    REFLECT(PauseScreen, Engine::Component);

public:
    void Show(bool show);
    bool IsShown() const;
};

}  // namespace UI
