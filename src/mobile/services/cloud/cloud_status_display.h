#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "ui/view/radial_spinner.h"

namespace Engine {
class CanvasGroup;
class Image;
}  // namespace Engine

namespace UI {
class ExposedButton;
}

namespace Mobile {

/// Spins while the cloud is being read, and warns while it is blocked.
/// It hides itself at creation, and runs once `ShowAtSceneStart` has woken it.
class CloudStatusDisplay final : public Engine::Component {
    REFLECT(CloudStatusDisplay, Engine::Component);

public:
    static void SetCloudBlockedState(bool isBlocked);

protected:
    void OnCreate() override;
    void Start() override;
    void Update() override;

private:
    void CheckWarningButtons() const;
    void CheckCloudStatus();
    void Animate();
    void ShowWarning(bool isBlocked) const;

    static inline Engine::Event<bool> _onBlockedStateChanged;
    static inline bool _blockedState = false;
    static inline bool _warningPopupShownThisSession = false;

    Engine::Ref<Engine::CanvasGroup> _visual;
    Engine::Ref<Engine::Image> _spinningVisual;
    float _spinSpeed = 10.0f;  ///< Degrees a second.
    bool _displayCloudWarningVisual = true;
    Engine::Ref<Engine::SceneObject> _warningDisplay;
    Engine::Ref<UI::ExposedButton> _warningButton;
    Engine::Ref<UI::ExposedButton> _closeWarningButton;

    bool _isDownloading = false;
    bool _shouldAnimate = false;
    UI::RadialSpinner _spinner;
};

}  // namespace Mobile
