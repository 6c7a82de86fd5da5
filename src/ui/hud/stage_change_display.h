#pragma once

#include <string>

#include "engine/scene/component.h"

namespace UI {

/// The banner that announces whose turn it is.
class StageChangeDisplay final : public Engine::Component {
    REFLECT(StageChangeDisplay, Engine::Component);

public:
    Engine::Task ShowAndHide(std::string text);
};

}  // namespace UI
