/*
 * Keeps a registry from tutorial state to the one enabled target for it, and moves targets over
 * things that come and go. A target enters the registry in OnEnable and leaves it in OnDisable.
 * TapTargetFollower looks each frame for a place, covers it with its own rectangle and switches
 * the targets on its object on or off, which in turn registers or removes them.
 */
#include "mobile/tutorial/touch_tutorial_tap_target.h"

#include <optional>

#include "engine/assets/fields.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/rect_transform.h"
#include "gameplay/enemies/enemy.h"
#include "gameplay/rooms/dungeon.h"
#include "gameplay/run/game.h"
#include "mobile/tutorial/cover.h"
#include "ui/items/item_display.h"

namespace Mobile {
namespace {

std::optional<Engine::Rect> FirstChoiceOnScreen(const Engine::SceneObject& list) {
    for (const Engine::SceneObject* child : list.Children()) {
        const auto* cell = child->Get<UI::ItemDisplay>();
        const auto* rect = child->Get<Engine::RectTransform>();
        // A child without an ItemDisplay counts as a choice; one with it must be selectable.
        if (rect && child->IsActiveSelf() && !child->IsDestroyed() && (!cell || cell->IsSelectable())) {
            return rect->ScreenRect();
        }
    }
    return std::nullopt;
}

std::optional<Engine::Rect> NearestEnemyOnScreen() {
    const Gameplay::Game* game = Gameplay::Game::Instance;
    // The front of the list is taken as the nearest enemy, and an empty front gives no place even
    // if others follow.
    if (!game || game->Dungeon->Enemies.empty() || !game->Dungeon->Enemies.front()) {
        return std::nullopt;
    }
    const Engine::Rect body = game->Dungeon->Enemies.front()->Renderer->Bounds();
    return Engine::Rect{game->Camera->WorldToScreen(body.Min), game->Camera->WorldToScreen(body.Max)};
}

}  // namespace

FIELDS(TouchTutorialTapTarget) {
    FIELD(_state);
}

TouchTutorialTapTarget* TouchTutorialTapTarget::TryGetTapTarget(TutorialState state) {
    const auto found = _tapTargets.find(state);
    return found == _tapTargets.end() ? nullptr : found->second.Get();
}

Engine::RectTransform& TouchTutorialTapTarget::Rect() const {
    return Engine::RectOf(*this);
}

void TouchTutorialTapTarget::OnEnable() {
    // A destroyed holder does not keep its claim, so a new target can replace it.
    if (const TouchTutorialTapTarget* first = TryGetTapTarget(_state); first && !first->IsDestroyed()) {
        Engine::Log::Error("{} cannot be the tap target of {}: {} already is", Owner().Path(), Engine::EnumName(_state),
                           first->Owner().Path());
    } else {
        _tapTargets[_state] = this;
    }
}

void TouchTutorialTapTarget::OnDisable() {
    // A target that was refused is not in the registry, and disabling it must not remove the one
    // that is.
    if (TryGetTapTarget(_state) == this) {
        _tapTargets.erase(_state);
    }
}

FIELDS(TapTargetFollower) {
    FIELD(_list);
}

void TapTargetFollower::LateUpdate() {
    const std::optional<Engine::Rect> place = _list ? FirstChoiceOnScreen(*_list) : NearestEnemyOnScreen();
    if (place) {
        CoverScreenRect(Engine::RectOf(*this), *place);
    }
    // Done after the rectangle has moved, so a target that is switched on already lies in the
    // right place. One object may carry targets for several steps.
    for (TouchTutorialTapTarget* target : Owner().GetAll<TouchTutorialTapTarget>()) {
        target->SetEnabled(place.has_value());
    }
}

}  // namespace Mobile
