#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace Kest {

/// One thing that content has an event do.
struct WiredCall {
    REFLECT_STRUCT(WiredCall);

    Engine::Ref<Engine::SceneObject> Target;
    std::optional<bool> SetActive;
    std::string Message;  ///< Sent to the target unless empty.
};

/// An event that both content and code can listen to. Written as a list of calls.
struct WiredEvent : Engine::Event<> {
    REFLECT_STRUCT(WiredEvent);

    std::vector<WiredCall> Calls;

    void Invoke() const;
    bool LoadShorthand(const Engine::ContentNode& node, Engine::Loader& loader);
};

}  // namespace Kest
