#pragma once

namespace Engine {
class CanvasGroup;
}

namespace Mobile {

/// Activates the group's object and fades it in from nothing, or fades it out and then deactivates it. Pauses do not
/// hold it up. With no time to take, it is done inside the call.
void FadeInOrOut(Engine::CanvasGroup& group, bool show, float seconds);

}  // namespace Mobile
