#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/ui/pointer_handler.h"

namespace UI {

/// Something that explains itself in the shared tooltip while the pointer rests on it.
class TooltipSource : public Engine::Component, public Engine::PointerHandler {
public:
    /// An empty title shows no tooltip.
    virtual void GetTooltip(std::string& title, std::string& description) const = 0;

    void OnPointerEnter(const Engine::PointerEvent& event) override;
    void OnPointerExit(const Engine::PointerEvent& event) override;

protected:
    /// Whether the tooltip is as wide as its text.
    virtual bool HasDynamicWidth() const { return false; }
    void OnDisable() override;

private:
    void EndHover();

    bool _isHover = false;
};

}  // namespace UI
