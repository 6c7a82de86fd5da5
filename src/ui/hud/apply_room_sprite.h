#pragma once

#include "engine/scene/component.h"
#include "gameplay/rooms/room.h"

namespace Engine {
class Image;
}

namespace UI {

/// Dresses an image in the current room's picture of one kind, or in none if the room has none.
class ApplyRoomSprite final : public Engine::Component {
    REFLECT(ApplyRoomSprite, Engine::Component);

public:
    Engine::Ref<Engine::Image> Image;
    Gameplay::ERoomSpriteType SpriteType = Gameplay::ERoomSpriteType::PerkBackground;

protected:
    void Start() override { Update(); }

private:
    void Update() override;

    Engine::Ref<Gameplay::Room> _currentRoom;
};

}  // namespace UI
