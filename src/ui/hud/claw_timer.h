#pragma once

#include "engine/scene/component.h"
#include "engine/tween/curve.h"

namespace Engine {
class Image;
}

namespace UI {

/// A dial that runs down.
class ClawTimer final : public Engine::Component {
    REFLECT(ClawTimer, Engine::Component);

    Engine::Ref<Engine::Image> Fill;
    Engine::Gradient Color;  ///< Over the share of the time that is left.

    void Show(bool show) const { Owner().SetActive(show); }
    void UpdatePercentage(float value) const;
};

}  // namespace UI
