/*
 * Polls the current room every update and hands the image that room's sprite when the template
 * changes.
 */
#include "ui/hud/apply_room_sprite.h"

#include "engine/assets/fields.h"
#include "engine/ui/image.h"
#include "gameplay/map/room_setting.h"
#include "gameplay/run/game.h"

namespace UI {

FIELDS(ApplyRoomSprite) {
    FIELD(Image).Required();
    FIELD(SpriteType);
}

void ApplyRoomSprite::Update() {
    const Gameplay::RoomSetting* room = Gameplay::Game::GetCurrentRoom();
    // Between rooms the last picture stays, since a missing room changes nothing.
    if (room && room->Template && room->Template != _currentRoom) {
        _currentRoom = room->Template;
        Image->SetSprite(_currentRoom->GetRoomSprite(SpriteType));
    }
}

}  // namespace UI
