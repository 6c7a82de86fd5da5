#pragma once

#include <map>

#include "engine/scene/component.h"
#include "mobile/tutorial/tutorial_state.h"

namespace Engine {
class RectTransform;
}

namespace Mobile {

/// Marks its rectangle, while it is enabled, as the thing to tap in one step of the tutorial.
/// A step has one target: a second is refused with an error.
class TouchTutorialTapTarget final : public Engine::Component {
    REFLECT(TouchTutorialTapTarget, Engine::Component);

    /// Null while the step has none.
    static TouchTutorialTapTarget* TryGetTapTarget(TutorialState state);

    Engine::RectTransform& Rect() const;

private:
    void OnEnable() override;
    void OnDisable() override;

    static inline std::map<TutorialState, Engine::Ref<TouchTutorialTapTarget>> _tapTargets;

    TutorialState _state = TutorialState::None;
};

/// Keeps the rectangle of a tap target over something that comes and goes. Cells and cards cannot be targets
/// themselves, since every copy would claim the step.
class TapTargetFollower final : public Engine::Component {
    REFLECT(TapTargetFollower, Engine::Component);

private:
    void LateUpdate() override;

    /// It follows the first child that can be chosen. Without a list, it follows the nearest enemy.
    Engine::Ref<Engine::SceneObject> _list;
};

}  // namespace Mobile
