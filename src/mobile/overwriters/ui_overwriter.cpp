/*
 * Holds the placement helpers that the phone's overwriters share, and the serialized fields of
 * their grid measures.
 */
#include "mobile/overwriters/ui_overwriter.h"

#include "engine/assets/fields.h"
#include "engine/ui/rect_transform.h"

namespace Mobile {

using Engine::Vec2;

FIELDS(UiOverwriter) {}

FIELDS(SizeSettings) {
    FIELD(ItemsPerRow);
    FIELD(ItemsPerPage);
    FIELD(CellSize);
    FIELD(CellSpacing);
}

void MoveLocally(Engine::SceneObject& object, Vec2 position) {
    if (auto* rect = object.Get<Engine::RectTransform>()) {
        // Writing the position back unchanged looks idle, but it makes the rectangle take its
        // place first, so that the local position set below is the one that lasts.
        rect->SetAnchoredPosition(rect->AnchoredPosition());
    }
    object.SetLocalPosition(position);
}

// The object must have a parent, since the parent's transform converts the world position into a
// local one.
void MoveInWorld(Engine::SceneObject& object, Vec2 position) {
    MoveLocally(object, object.Parent()->InverseTransformPoint(position));
}

void MoveToCanvas(Engine::SceneObject& screen, Engine::SceneObject& canvas) {
    screen.SetParent(&canvas, false);
    screen.SetLocalScale(Vec2(1.0f));
    if (auto* rect = screen.Get<Engine::RectTransform>()) {
        // Anchors at opposite corners tie the screen's edges to those of the canvas.
        rect->SetAnchors(Vec2(0.0f), Vec2(1.0f));
        rect->SetAnchoredPosition(Vec2(0.0f));
    } else {
        screen.SetLocalPosition(Vec2(0.0f));
    }
}

}  // namespace Mobile
