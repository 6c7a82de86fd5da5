/*
 * Finds objects by path, measures the space they take up and switches off collisions within one
 * object tree. Both bounds queries run through `Enclose`, which is handed the measuring function
 * and walks the active children only if the object itself gives no usable box. Scenes are the
 * children of the world root and roots are the children of a scene, so path lookups walk child
 * lists.
 */
#include "kest/extensions/scene_object_extensions.h"

#include "engine/render/sprite_renderer.h"
#include "kest/extensions/transform_extensions.h"

namespace Kest {
namespace {

using Engine::SceneObject;

std::optional<Bounds> PictureBounds(const SceneObject& object) {
    const auto* renderer = object.Get<Engine::SpriteRenderer>();
    if (!renderer) {
        return std::nullopt;
    }
    const Engine::Rect rect = renderer->Bounds();
    return Bounds{{rect.Min, 0.0f}, {rect.Max, 0.0f}};
}

std::optional<Bounds> MeshBounds(const SceneObject& object) {
    std::optional<Bounds> bounds;
    if (const auto* mesh = object.Get<MeshFilter>()) {
        for (const Engine::Vec3& vertex : mesh->Vertices) {
            const Bounds point = Bounds::At({object.TransformPoint(vertex), vertex.z});
            // The first vertex seeds the box; a default box would pull the origin in.
            bounds = bounds.value_or(point);
            bounds->Encapsulate(point);
        }
    }
    return bounds;
}

void EncloseChildren(Bounds& bounds, const SceneObject& object, std::optional<Bounds> (*measure)(const SceneObject&)) {
    for (const SceneObject* child : object.Children()) {
        if (child->IsActiveSelf()) {
            // A child with nothing to measure still counts as a point at its position. An inactive
            // one drops out with its whole subtree.
            bounds.Encapsulate(measure(*child).value_or(Bounds::At({child->Position(), 0.0f})));
            EncloseChildren(bounds, *child, measure);
        }
    }
}

Bounds Enclose(const SceneObject& object, std::optional<Bounds> (*measure)(const SceneObject&)) {
    // A box without width, such as that of a mesh with one vertex, counts as no measure and sends
    // the search to the children.
    if (const std::optional<Bounds> own = measure(object); own && own->Min.x != own->Max.x) {
        return *own;
    }
    Bounds bounds = Bounds::At({object.Position(), 0.0f});
    EncloseChildren(bounds, object, measure);
    return bounds;
}

}  // namespace

std::string SceneObjectExtensions::GetFullName(const SceneObject& object) {
    return TransformExtensions::FullPath(object);
}

const std::vector<SceneObject*>& SceneObjectExtensions::GetRootObjectsEvenIfNotLoaded(const SceneObject* scene) {
    static std::vector<SceneObject*> roots;
    roots = scene ? scene->Children() : std::vector<SceneObject*>();
    return roots;
}

SceneObject* SceneObjectExtensions::FindBySceneAndPath(const SceneObject& scene, std::string_view path) {
    // For a bare name `find` gives npos, and npos + 1 wraps to 0, so nothing is cut. "/Root/Child"
    // becomes "Root/Child".
    path.remove_prefix(path.find('/') + 1);
    const std::size_t slash = path.find('/');
    for (SceneObject* root : scene.Children()) {
        // A root of the right name that lacks the child does not end the search, so a later root
        // of the same name can still match.
        SceneObject* found = slash == std::string_view::npos ? root : root->Find(path.substr(slash + 1));
        if (found && root->Name == path.substr(0, slash)) {
            return found;
        }
    }
    return nullptr;
}

SceneObject* SceneObjectExtensions::FindByAbsolutePath(std::string_view path) {
    for (const SceneObject* scene : Engine::WorldRoot().Children()) {
        if (SceneObject* found = FindBySceneAndPath(*scene, path)) {
            return found;
        }
    }
    return nullptr;
}

Bounds SceneObjectExtensions::GetBounds(const SceneObject& object) {
    return Enclose(object, PictureBounds);
}

Bounds SceneObjectExtensions::GetBoundsFromMesh(const SceneObject& object) {
    return Enclose(object, MeshBounds);
}

void SceneObjectExtensions::DisableSelfCollisions(const SceneObject& object, Engine::LayerMask layers) {
    std::vector<Collider3D*> colliders = object.GetAllInChildren<Collider3D>();
    std::erase_if(colliders,
                  [layers](const Collider3D* collider) { return !layers.Contains(collider->Owner().Layer()); });
    // Each pair comes up twice; the second time `IgnoreCollision` finds it listed and adds
    // nothing.
    for (Collider3D* first : colliders) {
        for (Collider3D* second : colliders) {
            first->IgnoreCollision(*second);
        }
    }
}

}  // namespace Kest
