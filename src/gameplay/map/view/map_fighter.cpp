/*
 * Keeps the map figure's sprite in step with the skin the fighter currently wears, by copying it
 * again on each update.
 */
#include "gameplay/map/view/map_fighter.h"

#include "engine/assets/fields.h"
#include "engine/render/sprite_renderer.h"
#include "gameplay/fighters/fighter_data.h"
#include "gameplay/fighters/skin_setting.h"

namespace Gameplay {

FIELDS(MapFighter) {
    FIELD(FighterSprite).Required();
}

void MapFighter::Init(std::shared_ptr<const FighterData> data) {
    _data = std::move(data);
    // Shows the right sprite at once instead of at the next update.
    Update();
}

void MapFighter::Update() {
    if (_data) {
        FighterSprite->Sprite = _data->CurrentSkin->MapSprite;
    }
}

}  // namespace Gameplay
