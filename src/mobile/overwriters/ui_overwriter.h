#pragma once

#include "engine/assets/asset.h"
#include "engine/scene/component.h"

namespace Mobile {

/// The phone's arrangement of one of the run's screens. A step that lacks what it needs is skipped.
class UiOverwriter : public Engine::Asset {
    REFLECT(UiOverwriter, Engine::Asset);

    /// Called once as the main scene starts, after the phone's widgets have taken over.
    virtual void OverwriteUi() const {}
};

/// The measures of an item grid with square cells.
struct SizeSettings {
    REFLECT_STRUCT(SizeSettings);

    int ItemsPerRow = 0;
    int ItemsPerPage = 0;
    float CellSize = 0.0f;
    float CellSpacing = 0.0f;
};

/// A copy of a template that stands in for `screen`: under the same parent, and at the same place in the drawing order.
template <class T>
Engine::Ref<T> CopyBeside(const Engine::Component& screen, const Engine::Ref<T>& replacement) {
    const Engine::Ref<T> copy = Engine::Instantiate(replacement, screen.Owner().Parent());
    copy->Owner().SetSiblingIndex(screen.Owner().SiblingIndex());
    return copy;
}

/// Both also suit an object that has never been shown, whose rectangle has yet to take its place.
void MoveLocally(Engine::SceneObject& object, Engine::Vec2 position);
void MoveInWorld(Engine::SceneObject& object, Engine::Vec2 position);

/// Moves a screen to the middle of another canvas, at that canvas's scale, and stretches it over it.
void MoveToCanvas(Engine::SceneObject& screen, Engine::SceneObject& canvas);

}  // namespace Mobile
