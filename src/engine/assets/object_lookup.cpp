/*
 * Resolves object references by searching outwards from a scope. FindNearest handles the relative
 * forms and climbs through the ancestors, while FindBelow searches the tree under each one. `pick`
 * has the last word, so an object with the right name that it rejects does not end the search.
 */
#include "engine/assets/object_lookup.h"

#include <vector>

#include "engine/scene/scene_object.h"

namespace Engine {
namespace {

using Picker = Object* (*)(SceneObject&);

/// Breadth first from `root`, which counts too; `searched` and what is below it do not.
Object* FindBelow(SceneObject& root, std::string_view path, Picker pick, const SceneObject* searched = nullptr) {
    const std::size_t slash = path.find('/');
    std::vector<SceneObject*> queue{&root};
    // Children are appended during the loop, which would invalidate iterators; an index stays
    // valid.
    for (std::size_t i = 0; i < queue.size(); ++i) {
        SceneObject& object = *queue[i];
        if (&object == searched) {
            continue;
        }
        if (object.Name == path.substr(0, slash)) {
            // For "A/B", an A without a suitable B is passed over and the search goes on to the
            // next A.
            Object* found =
                slash == std::string_view::npos ? pick(object) : FindBelow(object, path.substr(slash + 1), pick);
            if (found) {
                return found;
            }
        }
        queue.insert(queue.end(), object.Children().begin(), object.Children().end());
    }
    return nullptr;
}

}  // namespace

Object* FindNearest(SceneObject& scope, std::string_view path, Picker pick) {
    if (path == ".") {
        return pick(scope);
    }
    if (path == "..") {
        return scope.Parent() ? pick(*scope.Parent()) : nullptr;
    }
    if (path.starts_with("../")) {
        return scope.Parent() ? FindNearest(*scope.Parent(), path.substr(3), pick) : nullptr;
    }
    // The branch just searched is skipped one level up.
    const SceneObject* searched = nullptr;
    for (SceneObject* around = path == "^" ? scope.Parent() : &scope; around; around = around->Parent()) {
        if (Object* found = path == "^" ? pick(*around) : FindBelow(*around, path, pick, searched)) {
            return found;
        }
        searched = around;
    }
    return nullptr;
}

}  // namespace Engine
