#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/ui/pointer_handler.h"

namespace Engine {
class Image;
class Label;
class Sprite;
}  // namespace Engine

namespace UI {

/// A small icon on a card, which explains itself in the mouse tooltip.
class ItemPropertyDisplay final : public Engine::Component, public Engine::PointerHandler {
    REFLECT(ItemPropertyDisplay, Engine::Component);

    Engine::Ref<Engine::Image> Icon;
    Engine::Ref<Engine::Label> CounterLabel;

    /// An empty counter is not shown.
    void Init(const Engine::Sprite* sprite, std::string title, std::string description, std::string counter = {});

    void OnPointerEnter(const Engine::PointerEvent& event) override;
    void OnPointerExit(const Engine::PointerEvent&) override { HideTooltip(); }

protected:
    void OnDisable() override { HideTooltip(); }

private:
    void HideTooltip();

    std::string _title;
    std::string _description;
    bool _isHovered = false;
};

}  // namespace UI
