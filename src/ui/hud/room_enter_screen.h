#pragma once

#include "engine/scene/component.h"

namespace Engine {
class CanvasGroup;
}

namespace UI {

/// The cover that fades to reveal a room.
class RoomEnterScreen final : public Engine::Component {
    REFLECT(RoomEnterScreen, Engine::Component);

public:
    Engine::Ref<Engine::CanvasGroup> Canvas;

    Engine::Task ShowAndHide();

protected:
    void OnCreate() override;
};

}  // namespace UI
