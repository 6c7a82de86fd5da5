/*
 * Places objects in the world or relative to their parent, clears their children and spells their
 * paths. The world setters share `SetPositionRotationScale`, and both path functions rest on the
 * recursive `FullPath`.
 */
#include "kest/extensions/transform_extensions.h"

#include "kest/extensions/geometry_extensions.h"

namespace Kest {

void TransformExtensions::SetPositionRotation(SceneObject& t, const SceneObject& source) {
    SetPositionRotationScale(t, source.Position(), source.Rotation(), t.LocalScale());
}

void TransformExtensions::SetPositionRotationScale(SceneObject& t, Vec2 position, float degrees, Vec2 localScale) {
    t.SetPosition(position);
    t.SetRotation(degrees);
    t.SetLocalScale(localScale);
}

void TransformExtensions::SetLocalPositionRotation(SceneObject& t, Vec2 position, float degrees) {
    t.SetLocalPosition(position);
    t.SetLocalRotation(degrees);
}

void TransformExtensions::SetLocalPositionRotationScale(SceneObject& t, Vec2 position, float degrees, Vec2 scale) {
    SetLocalPositionRotation(t, position, degrees);
    t.SetLocalScale(scale);
}

void TransformExtensions::FromMatrix(SceneObject& t, const glm::mat4& m) {
    // The second column is the matrix's up axis. Turned back by a quarter it points along x: up
    // (0, 1) becomes (1, 0), which is no rotation.
    const Vec2 up(m[1]);
    SetPositionRotationScale(t, MatrixExtensions::ExtractPosition(m), Engine::AngleOf({up.y, -up.x}),
                             MatrixExtensions::ExtractScale(m));
}

void TransformExtensions::DestroyChildren(const SceneObject* t) {
    // The conditional yields a vector of its own, so the loop does not depend on the object's
    // child list staying unchanged. Null gives an empty one.
    for (SceneObject* child : t ? t->Children() : std::vector<SceneObject*>()) {
        child->SetActive(false);
        Engine::Destroy(child);
    }
}

std::string TransformExtensions::FullPath(const SceneObject& t) {
    const SceneObject* parent = t.Parent();
    // An object right below a scene ends the recursion, which keeps the scene's name out of the
    // path.
    const bool isRoot = !parent || parent->Parent() == &Engine::WorldRoot();
    return (isRoot ? "" : FullPath(*parent)) + "/" + t.Name;
}

std::string TransformExtensions::GetPathRelativeTo(const SceneObject& t, const SceneObject& parent) {
    if (&t == &parent) {
        return {};
    }
    // The extra 1 drops the slash: "/A/B/C" relative to "/A" starts at index 3 and gives "B/C".
    return FullPath(t).substr(t.IsBelow(parent) ? FullPath(parent).size() + 1 : 0);
}

}  // namespace Kest
