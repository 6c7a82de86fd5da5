#pragma once

#include <string>

#include "engine/core/math.h"
#include "engine/scene/scene_object.h"

namespace Engine {
class Image;
class Sprite;
class SpriteRenderer;
}  // namespace Engine

/// What everyone on the stage has in common, whether they fight or keep shop.
namespace Gameplay::StageFigure {

/// An empty object at `spot`, on the layer that is hidden with the stage.
Engine::SceneObject& Create(std::string name, Engine::SceneObject& spot);
Engine::SpriteRenderer& AddPicture(Engine::SceneObject& figure, const Engine::Sprite* sprite, int sortingOrder);
Engine::SpriteRenderer& AddShadow(const Engine::SpriteRenderer& picture, const Engine::Sprite* shadow);
/// An invisible image over the picture, whose pointer events reach the figure.
Engine::Image& AddPointerTarget(const Engine::SpriteRenderer& picture);

/// The point above the figure's feet at half the height of its picture.
Engine::Vec2 Middle(const Engine::SpriteRenderer& picture);
/// From `Middle` to just above the head.
Engine::Vec2 OverheadOffset(const Engine::SpriteRenderer& picture);

}  // namespace Gameplay::StageFigure
