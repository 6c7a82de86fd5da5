/*
 * Holds an on-screen log that survives scene changes and two separate visibility switches. The log
 * display subscribes to messages when published and adds them to one label; `DebugUi` drives its
 * own panel, while `DebugUiHider` just announces changes to its listeners.
 */
#include "mobile/services/debug_displays.h"

#include "engine/assets/fields.h"
#include "engine/core/enums.h"
#include "engine/core/log.h"
#include "engine/ui/label.h"
#include "kest/diagnostics/log_message_recorder.h"

namespace Mobile {

FIELDS(RuntimeDebugDisplay) {
    FIELD(_showDebug);
    FIELD(_debugOutput).Required();
    FIELD(_debugCanvas).Required();
}

FIELDS(DebugUi) {
    FIELD(_ui).Required();
}

void RuntimeDebugDisplay::OnPublish() {
    Engine::KeepAcrossScenes(Owner());
    _debugCanvas->SetActive(_showDebug);
    // The flag is read here alone, so switching it on later neither opens the canvas nor starts
    // the recording.
    if (_showDebug) {
        Engine::Log::OnMessage().Subscribe(this, &RuntimeDebugDisplay::HandleLog);
    }
}

void RuntimeDebugDisplay::Destroyed() {
    Engine::Log::OnMessage().Unsubscribe(this);
    Engine::Destroy(Owner());
}

void RuntimeDebugDisplay::HandleLog(const Engine::LogMessage& message) const {
    const std::string_view type = Engine::EnumName(Kest::ToLogType(message.Level));
    if (message.Level >= Engine::ELogLevel::Error) {
        Append(fmt::format("{} - {} \n {}", type, message.Text, message.StackTrace));
    }
    Append(fmt::format("{} - {}", type, message.Text));
}

void RuntimeDebugDisplay::Append(const std::string& entry) const {
    _debugOutput->SetText(_debugOutput->Text() + "\n___________\n" + entry);
}

void DebugUi::SetUIVisible(bool visible) {
    _uiVisible = visible;
    _ui->SetActive(visible);
}

void DebugUiHider::SetUIVisible(bool visible) {
    // The new value is stored before the event goes out, so a listener that asks `UIVisible`
    // already sees it; repeating the current value raises nothing.
    if (std::exchange(_uiVisible, visible) != visible) {
        OnUiVisiblityChanged.Raise(visible);
    }
}

}  // namespace Mobile
