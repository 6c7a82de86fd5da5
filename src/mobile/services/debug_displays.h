#pragma once

#include <string>

#include "engine/core/event.h"
#include "kest/common/component_publisher.h"

namespace Engine {
class Label;
struct LogMessage;
}  // namespace Engine

namespace Mobile {

/// Shows the log on the screen, for phones that are not attached to a computer.
class RuntimeDebugDisplay final : public Kest::ComponentPublishBehaviour<RuntimeDebugDisplay> {
    REFLECT(RuntimeDebugDisplay, Engine::Component);

protected:
    void OnPublish() override;
    void Destroyed() override;

private:
    void HandleLog(const Engine::LogMessage& message) const;
    void Append(const std::string& entry) const;

    bool _showDebug = false;
    Engine::Ref<Engine::Label> _debugOutput;
    Engine::Ref<Engine::SceneObject> _debugCanvas;
};

/// A panel for developers, hidden at the start.
class DebugUi final : public Engine::Component {
    REFLECT(DebugUi, Engine::Component);

public:
    bool UIVisible() const { return _uiVisible; }
    void SetUIVisible(bool visible);

protected:
    void Start() override { SetUIVisible(false); }

private:
    Engine::Ref<Engine::SceneObject> _ui;
    bool _uiVisible = false;
};

/// A process-wide switch for hiding the interface, as for taking pictures.
class DebugUiHider {
public:
    static inline Engine::Event<bool> OnUiVisiblityChanged;

    static bool UIVisible() { return _uiVisible; }
    static void SetUIVisible(bool visible);

private:
    static inline bool _uiVisible = true;
};

}  // namespace Mobile
