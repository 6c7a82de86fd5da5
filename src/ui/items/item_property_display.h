#pragma once

#include <string>

#include "ui/hud/tooltip_source.h"

namespace Engine {
class Image;
class Label;
class Sprite;
}  // namespace Engine

namespace UI {

/// A small icon on a card, which explains itself in the mouse tooltip.
class ItemPropertyDisplay final : public TooltipSource {
    REFLECT(ItemPropertyDisplay, Engine::Component);

    Engine::Ref<Engine::Image> Icon;
    Engine::Ref<Engine::Label> CounterLabel;

    /// An empty counter is not shown.
    void Init(const Engine::Sprite* sprite, std::string title, std::string description, std::string counter = {});

    void GetTooltip(std::string& title, std::string& description) const override;

private:
    std::string _title;
    std::string _description;
};

}  // namespace UI
