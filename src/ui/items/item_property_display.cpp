/*
 * Puts a sprite and an optional counter on one icon, and keeps its title and description until a
 * tooltip asks for them.
 */
#include "ui/items/item_property_display.h"

#include "engine/assets/fields.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace UI {

FIELDS(ItemPropertyDisplay) {
    FIELD(Icon).Required();
    FIELD(CounterLabel).Required();
}

void ItemPropertyDisplay::Init(const Engine::Sprite* sprite, std::string title, std::string description,
                               std::string counter) {
    Icon->SetSprite(sprite);
    _title = std::move(title);
    _description = std::move(description);
    // The check must precede the move below, after which the counter's content is unspecified.
    CounterLabel->Owner().SetActive(!counter.empty());
    CounterLabel->SetText(std::move(counter));
}

void ItemPropertyDisplay::GetTooltip(std::string& title, std::string& description) const {
    title = _title;
    description = _description;
}

}  // namespace UI
