/*
 * Derives the height afresh in each update from a stored start and the real clock, so the movement
 * cannot drift.
 */
#include "ui/hud/combatants/hover_sprite.h"

#include <cmath>

#include "engine/assets/fields.h"
#include "engine/core/time.h"

namespace UI {

FIELDS(HoverSprite) {
    FIELD(Amplitude);
    FIELD(Frequency);
}

void HoverSprite::Reposition(Engine::Vec2 position) {
    _startPos = position;
    Owner().SetPosition(position);
}

void HoverSprite::Update() {
    // At 1.5 a second, one wave lasts two thirds of a second.
    const auto wave = static_cast<float>(std::sin(Engine::Time::RealNow() * Frequency * 2.0 * Engine::kPi));
    Owner().SetPosition({Owner().Position().x, _startPos.y + Amplitude * wave});
}

}  // namespace UI
