/*
 * Lights a row of sprites as a moving cosine wave, advanced in real time and wrapped after one
 * wavelength.
 */
#include "gameplay/machines/chase_lights.h"

#include "engine/assets/fields.h"
#include "engine/core/time.h"
#include "engine/render/sprite_renderer.h"

namespace Gameplay {

FIELDS(ChaseLights) {
    FIELD(BulbsPerSecond);
    FIELD(BulbsPerWave);
    FIELD(DimAlpha);
}

void ChaseLights::OnCreate() {
    std::ranges::copy(Owner().GetAllInChildren<Engine::SpriteRenderer>(), std::back_inserter(_bulbs));
}

void ChaseLights::Update() {
    _travelled = Engine::Repeat(_travelled + BulbsPerSecond * Engine::Time::RealDelta(), BulbsPerWave);
    for (std::size_t i = 0; i < _bulbs.size(); ++i) {
        // With the default 4 bulbs per wave and no travel, bulb 0 gets alpha 1.0, bulb 1 gets 0.8
        // and bulb 2 gets 0.6.
        const float wave = std::cos((static_cast<float>(i) - _travelled) / BulbsPerWave * 2.0f * Engine::kPi);
        _bulbs[i]->Color.A = Engine::Lerp(DimAlpha, 1.0f, (wave + 1.0f) / 2.0f);
    }
}

}  // namespace Gameplay
