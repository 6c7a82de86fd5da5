#pragma once

#include "engine/scene/component.h"

namespace UI {

/// The cover that fades to reveal a room.
class RoomEnterScreen final : public Engine::Component {
    REFLECT(RoomEnterScreen, Engine::Component);

public:
    Engine::Task ShowAndHide();
};

}  // namespace UI
