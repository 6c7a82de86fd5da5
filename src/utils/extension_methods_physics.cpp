/*
 * Hands a sprite to a polygon collider, and pushes a body away from a point with a force that
 * fades linearly with distance.
 */
#include "engine/physics/body.h"
#include "engine/physics/colliders.h"
#include "utils/extension_methods.h"

namespace Utils {

void ExtensionMethods::UpdateShapeToSprite(Engine::PolygonCollider* collider, const Engine::Sprite* sprite) {
    if (collider && sprite) {
        collider->SetSprite(sprite);
    }
}

void ExtensionMethods::AddExplosionForce(Engine::Body& body, float force, Engine::Vec2 position, float upwardsModifier,
                                         Engine::EForceMode mode) {
    const Engine::Vec2 away = body.Position() - position;
    const Engine::Vec2 direction = Engine::Normalized(away + Engine::Vec2(0.0f, upwardsModifier));
    // `upwardsModifier` bends only the direction. The strength follows the true distance: 0.25
    // units away, 0.75 of `force` remains.
    body.AddForce(direction * Engine::Clamp01(1.0f - glm::length(away)) * force, mode);
}

}  // namespace Utils
