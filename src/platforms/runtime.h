#pragma once

#include <memory>
#include <string>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "platforms/input/input_action_ids.h"
#include "platforms/platform.h"

namespace Engine {
class Camera;
class Sprite;
}  // namespace Engine

namespace Gameplay {
class GameConfiguration;
class ToolTip;
}  // namespace Gameplay

namespace UI {
class ConfirmationPopup;
class InputPopup;
class ItemDetailPopup;
class NotificationScreen;
}  // namespace UI

namespace Platforms {

class InputMap;
class MusicPlayer;
class PersistentProgress;
class PlatformHandler;
class PlatformSettings;
class SaveSettings;
class ServiceSettings;

/// The access point to everything that lives as long as the process. Every scene holds one: the first starts the
/// platform layer and stays, and each later one hands it the new scene's references and removes itself.
class Runtime final : public Engine::Component {
    REFLECT(Runtime, Engine::Component);

public:
    static inline Runtime* Instance = nullptr;
    static inline EPlatform CurrentPlatform = EPlatform::Unknown;
    static inline const Gameplay::GameConfiguration* Configuration = nullptr;
    static inline std::shared_ptr<Platforms::PlatformHandler> PlatformHandler;
    static inline std::shared_ptr<PlatformSettings> Settings;
    static inline std::shared_ptr<PersistentProgress> Progress;
    /// Null until a run is chosen.
    static inline std::shared_ptr<SaveSettings> ActiveSaveSettings;
    static inline EControlScheme CurrentControlScheme = EControlScheme::Mouse;
    static inline Engine::Event<EControlScheme> OnControlschemeChange;

    const Gameplay::GameConfiguration* ActiveConfiguration = nullptr;
    const Platforms::InputMap* InputMap = nullptr;
    const ServiceSettings* Services = nullptr;
    Engine::Ref<Platforms::MusicPlayer> MusicPlayer;

    // These belong to the current scene.
    Engine::Ref<Gameplay::ToolTip> MouseToolTip;
    Engine::Ref<UI::ConfirmationPopup> ConfirmationPopup;
    Engine::Ref<UI::InputPopup> InputPopup;
    Engine::Ref<UI::ItemDetailPopup> ItemDetails;
    Engine::Ref<UI::NotificationScreen> NotificationScreen;
    Engine::Ref<Engine::Camera> Camera;

    static void DeleteCurrentSave();
    /// The picture of the key or button that triggers the action in the current control scheme, if there is one.
    /// Keys are shown only when the player has asked for them, or with `alwaysShowGlyph`.
    static const Engine::Sprite* GetButtonGlyph(InputActionIds action, bool alwaysShowGlyph = false);

    static EPlatform DecideCurrentPlatform();
    static std::shared_ptr<Platforms::PlatformHandler> DecidePlatformHandler();

    void OnApplicationQuit() override;

protected:
    void OnCreate() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    Engine::EUpdateOrder UpdateOrder() const override { return Engine::EUpdateOrder::Platform; }

private:
    void HandOverSceneReferences() const;
    void StartUp();
    void UpdateCursor() const;
    static void UpdateControlScheme();

    bool _firstFrame = false;
};

/// Gives a scene that is opened on its own the configuration of its `Runtime`.
class SetSettingActive final : public Engine::Component {
    REFLECT(SetSettingActive, Engine::Component);

protected:
    void Start() override;
};

}  // namespace Platforms
