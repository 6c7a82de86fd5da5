#pragma once

#include "engine/scene/component.h"
#include "ui/view/radial_spinner.h"

namespace Engine {
class Image;
}  // namespace Engine

namespace UI {

/// Turns a spinner in the first scene until the second has loaded.
class Bootstrapper final : public Engine::Component {
    REFLECT(Bootstrapper, Engine::Component);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Update() override;
    void HandOver(const std::string& scene);

    Engine::Ref<Engine::Image> _spinningVisual;
    float _spinSpeed = 250.0f;  ///< Degrees a second.
    RadialSpinner _spinner;
};

}  // namespace UI
