/*
 * Builds the scene objects that make up a figure on the stage and works out points around its
 * picture. `Create` makes an object on the dungeon layer, and the shadow and pointer target are
 * children of the picture's owner made through it. The picture needs its sprite first, because
 * sizes are taken from it.
 */
#include "gameplay/combatants/stage_figure.h"

#include <memory>
#include <utility>

#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "gameplay/settings/game_configuration.h"
#include "platforms/runtime.h"

namespace Gameplay::StageFigure {
namespace {

using Platforms::Runtime;

constexpr const char* kSortingLayer = "DungeonForeground";
constexpr int kShadowOrder = -10;
constexpr float kShadowWidth = 0.75f;
constexpr float kOverheadGap = 0.5f;

}  // namespace

Engine::SceneObject& Create(std::string name, Engine::SceneObject& spot) {
    Engine::SceneObject& figure = Engine::SceneObject::Create(std::move(name), &spot);
    figure.SetLayer(Runtime::Configuration->DungeonLayer);
    return figure;
}

Engine::SpriteRenderer& AddPicture(Engine::SceneObject& figure, const Engine::Sprite* sprite, int sortingOrder) {
    auto& picture = figure.Add<Engine::SpriteRenderer>();
    picture.Sprite = sprite;
    picture.Material = Runtime::Configuration->EnemyMaterial;
    picture.SortingLayer = kSortingLayer;
    picture.SortingOrder = sortingOrder;
    return picture;
}

Engine::SpriteRenderer& AddShadow(const Engine::SpriteRenderer& picture, const Engine::Sprite* shadow) {
    Engine::SpriteRenderer& added = AddPicture(Create("Shadow", picture.Owner()), shadow, kShadowOrder);
    // One factor for both axes keeps the shadow's proportions. A picture 4 wide and a shadow
    // sprite of 2 by 1 give 0.75 * 4 / 2 = 1.5, so the shadow becomes 3 by 1.5.
    added.Size = shadow->Size() * (kShadowWidth * picture.Sprite->Size().x / shadow->Size().x);
    return added;
}

Engine::Image& AddPointerTarget(const Engine::SpriteRenderer& picture) {
    // Only what lies on a canvas is hit. Its mode has to be set before it is created.
    auto canvas = std::make_unique<Engine::Canvas>();
    canvas->Mode = Engine::ECanvasMode::World;
    canvas->SortingLayer = kSortingLayer;
    Engine::SceneObject& object = Create("Pointer Target", picture.Owner());
    object.Attach(std::move(canvas));

    auto& target = object.Add<Engine::Image>();
    // With the sprite's own pivot, the image covers the picture when both sit at the same point.
    target.Transform().SetPivot(picture.Sprite->Pivot());
    target.Transform().SetSize(picture.Sprite->PixelSize());
    object.SetLocalPosition({});
    return target;
}

Engine::Vec2 Middle(const Engine::SpriteRenderer& picture) {
    // The horizontal position is the owner's, so a picture drawn off-centre does not shift the
    // point sideways.
    return {picture.Owner().Position().x, picture.Bounds().Center().y};
}

Engine::Vec2 OverheadOffset(const Engine::SpriteRenderer& picture) {
    // For a picture 3 high this is 1.5 + 0.5 = 2 above the middle.
    return {0.0f, picture.Bounds().Height() / 2.0f + kOverheadGap};
}

}  // namespace Gameplay::StageFigure
