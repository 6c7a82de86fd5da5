/*
 * Carries out the calls that content lists for an event, in their order, and then raises it for
 * listeners in code.
 */
#include "kest/animation/wired_event.h"

#include "engine/assets/fields.h"

namespace Kest {

FIELDS(WiredCall) {
    FIELD(Target).Required();
    FIELD(SetActive);
    FIELD(Message);
}

FIELDS(WiredEvent) {
    FIELD(Calls);
}

bool WiredEvent::LoadShorthand(const Engine::ContentNode& node, Engine::Loader& loader) {
    loader.Load(Calls, node);
    return true;
}

void WiredEvent::Invoke() const {
    for (const WiredCall& call : Calls) {
        if (call.Target && call.SetActive) {
            call.Target->SetActive(*call.SetActive);
        }
        // Comes after `SetActive`, so one call can activate its target and then message it.
        if (call.Target && !call.Message.empty()) {
            call.Target->SendMessage(call.Message);
        }
    }
    Raise();
}

}  // namespace Kest
