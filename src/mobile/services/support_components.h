#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace Engine {
class Label;
}

namespace Mobile {

/// Sets the volumes again whenever the phone may have rerouted its sound.
class AudioDeviceChangedFix final : public Engine::Component {
    REFLECT(AudioDeviceChangedFix, Engine::Component);

public:
    void OnApplicationPause(bool isPaused) override;
    void OnApplicationFocus(bool hasFocus) override;

protected:
    void Start() override;
};

/// Writes "v" and the game's version into its label when it starts.
class ApplicationVersionDisplay final : public Engine::Component {
    REFLECT(ApplicationVersionDisplay, Engine::Component);

protected:
    void Start() override;

private:
    Engine::Ref<Engine::Label> _display;
};

/// Marks what a subscription store would not allow, such as outside links. No build acts on it.
class AppleArcadeComplianceDisabler final : public Engine::Component {
    REFLECT(AppleArcadeComplianceDisabler, Engine::Component);

private:
    std::vector<Engine::Ref<Engine::SceneObject>> _targets;
};

/// Wakes objects whose components hide themselves at creation.
class ShowAtSceneStart final : public Engine::Component {
    REFLECT(ShowAtSceneStart, Engine::Component);

protected:
    void Start() override;

private:
    std::vector<Engine::Ref<Engine::SceneObject>> _targets;
};

}  // namespace Mobile
