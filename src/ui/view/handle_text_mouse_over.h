#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer_handler.h"

namespace Engine {
class Label;
}

namespace UI {

/// Colours the links of the label on its object, and explains the hovered one in the mouse tooltip. It switches itself
/// off when it is created, and works once something enables it.
class HandleTextMouseOver final : public Engine::Component, public Engine::PointerHandler {
    REFLECT(HandleTextMouseOver, Engine::Component);

    void OnPointerEnter(const Engine::PointerEvent&) override { _isHovering = true; }
    void OnPointerExit(const Engine::PointerEvent&) override { _isHovering = false; }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    static constexpr int kNoLink = -1;

    void Update() override;
    void OnTextChanged(Engine::Label& label);
    void ExplainLink(int link) const;

    Engine::Ref<Engine::Label> _label;
    int _lastLink = kNoLink;
    bool _isHovering = false;
};

}  // namespace UI
