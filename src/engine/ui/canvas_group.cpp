/*
 * Combines the canvas groups on and above an object into one alpha and two switches. Each
 * GroupChain caches the groups it found and collects them anew when the shared version has moved
 * on.
 */
#include "engine/ui/canvas_group.h"

#include "engine/assets/fields.h"

namespace Engine {
namespace {

/// Grows whenever a group comes or goes, which tells every chain to look again.
int& GroupsVersion() {
    static int version = 0;
    return version;
}

}  // namespace

FIELDS(CanvasGroup) {
    FIELD(Alpha);
    FIELD(Interactable);
    FIELD(BlocksPointer);
}

void CanvasGroup::OnEnable() {
    ++GroupsVersion();
}

void CanvasGroup::OnDisable() {
    ++GroupsVersion();
}

float GroupChain::Alpha(const SceneObject& object) const {
    float alpha = 1.0f;
    for (const CanvasGroup* group : Groups(object)) {
        // Clamped, so an alpha of 2 can't make up for a faded group above it; two halves give
        // 0.25.
        alpha *= Clamp01(group->Alpha);
    }
    return alpha;
}

bool GroupChain::IsInteractable(const SceneObject& object) const {
    return std::ranges::all_of(Groups(object), [](const CanvasGroup* group) { return group->Interactable; });
}

bool GroupChain::BlocksPointer(const SceneObject& object) const {
    return std::ranges::all_of(Groups(object), [](const CanvasGroup* group) { return group->BlocksPointer; });
}

// The cache isn't keyed by object, so a chain must be asked about the same object each time.
const std::vector<Ref<CanvasGroup>>& GroupChain::Groups(const SceneObject& object) const {
    if (std::exchange(_version, GroupsVersion()) != GroupsVersion()) {
        _groups.clear();
        for (const SceneObject* above = &object; above; above = above->Parent()) {
            if (auto* group = above->Get<CanvasGroup>(); group && group->IsActiveAndEnabled()) {
                _groups.emplace_back(group);
            }
        }
    }
    return _groups;
}

}  // namespace Engine
