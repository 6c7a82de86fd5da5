/*
 * Finds what lies on top at a screen point, ranking things as they are drawn. Graphics that are
 * hit get sorted by canvas and then by hierarchy, and colliders are asked just when no graphic was
 * hit. A graphic therefore covers the colliders behind it even if nothing handles its events.
 */
#include <tuple>

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/render_settings.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer_handler.h"

namespace Engine::EventSystem {
namespace {

/// Compares as the objects follow each other in the hierarchy.
std::vector<int> HierarchyPath(const SceneObject& object) {
    // Indices run from the root down. {2, 0} sorts before {2, 0, 3}, and that before {2, 1}, so
    // children follow their parent and precede its next sibling.
    std::vector<int> path = object.Parent() ? HierarchyPath(*object.Parent()) : std::vector<int>();
    path.push_back(object.SiblingIndex());
    return path;
}

/// Compares as things are drawn: what is greater lies on top.
auto DrawingRank(const Drawable& drawable) {
    // Overlay outranks any sorting layer, so among overlays the layer is levelled to 0 and the
    // order decides.
    const bool isOverlay = drawable.Space() == EDrawSpace::Overlay;
    const int layer = isOverlay ? 0 : RenderSettings::Get().SortingLayerIndex(drawable.SortingLayer);
    return std::tuple(isOverlay, layer, drawable.SortingOrder, HierarchyPath(drawable.Owner()));
}

bool IsDrawnOver(const Graphic* a, const Graphic* b) {
    // Both canvases exist, because `IsHitAt` refuses graphics without one.
    if (a->FindCanvas() != b->FindCanvas()) {
        return DrawingRank(*a->FindCanvas()) > DrawingRank(*b->FindCanvas());
    }
    return HierarchyPath(a->Owner()) > HierarchyPath(b->Owner());
}

bool HasPictureOver(const SceneObject& a, const SceneObject& b) {
    // An object without a picture does not displace an earlier find, and loses to any that has
    // one.
    const Drawable* first = a.GetInChildren<Drawable>();
    const Drawable* second = b.GetInChildren<Drawable>();
    return first && (!second || DrawingRank(*first) > DrawingRank(*second));
}

SceneObject* ColliderAt(Vec2 screen) {
    const Camera* camera = Camera::Main();
    if (!camera) {
        return nullptr;
    }
    SceneObject* top = nullptr;
    const QueryFilter filter{.Layers = camera->CullingMask, .IncludeTriggers = true};
    for (const Collider* collider : Physics::OverlapPoint(camera->ScreenToWorld(screen), filter)) {
        SceneObject& object = collider->Owner();
        // Colliders with no handler on or above them are passed over and do not block those
        // behind.
        if (object.GetInParents<PointerHandler>() && (!top || HasPictureOver(object, *top))) {
            top = &object;
        }
    }
    return top;
}

}  // namespace

std::vector<SceneObject*> GraphicsAt(Vec2 screen) {
    std::vector<const Graphic*> hits;
    for (const Graphic* graphic : Graphic::AllEnabled()) {
        if (graphic->IsHitAt(screen)) {
            hits.push_back(graphic);
        }
    }
    std::ranges::sort(hits, IsDrawnOver);
    std::vector<SceneObject*> objects;
    objects.reserve(hits.size());
    for (const Graphic* graphic : hits) {
        objects.push_back(&graphic->Owner());
    }
    return objects;
}

SceneObject* TopHit(Vec2 screen) {
    const std::vector<SceneObject*> graphics = GraphicsAt(screen);
    return graphics.empty() ? ColliderAt(screen) : graphics.front();
}

bool IsReachable(const SceneObject& object) {
    const RectTransform* rect = object.IsActiveInHierarchy() ? object.Get<RectTransform>() : nullptr;
    const SceneObject* hit = rect ? TopHit(rect->ScreenRect().Center()) : nullptr;
    // A hit on a part inside the object, such as a button's label, counts as well.
    return hit && hit->IsBelow(object);
}

}  // namespace Engine::EventSystem
