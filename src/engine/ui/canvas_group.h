#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace Engine {

/// Fades or locks everything on and below its object. Groups inside groups multiply.
class CanvasGroup final : public Component {
    REFLECT(CanvasGroup, Component);

    float Alpha = 1.0f;
    bool Interactable = true;
    bool BlocksPointer = true;  ///< Without it the pointer passes through. An alpha of 0 alone does not let it.

protected:
    void OnEnable() override;
    void OnDisable() override;
};

/// The combined effect of the groups on and above one object; cheap to ask every frame.
class GroupChain {
public:
    float Alpha(const SceneObject& object) const;
    bool IsInteractable(const SceneObject& object) const;
    bool BlocksPointer(const SceneObject& object) const;
    /// To be called when the object has moved to another parent.
    void Forget() { _version = -1; }

private:
    const std::vector<Ref<CanvasGroup>>& Groups(const SceneObject& object) const;

    mutable std::vector<Ref<CanvasGroup>> _groups;
    mutable int _version = -1;
};

}  // namespace Engine
