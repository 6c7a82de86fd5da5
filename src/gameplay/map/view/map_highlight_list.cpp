/*
 * Builds a row of icons from a list of highlights, one instance of the template for each. Every
 * item keeps its own highlight, so its tooltip does not depend on the list that was passed in.
 */
#include "gameplay/map/view/map_highlight_list.h"

#include "engine/assets/fields.h"
#include "engine/ui/image.h"
#include "utils/extension_methods.h"

namespace Gameplay {

FIELDS(MapHighlightItem) {
    FIELD(Image).Required();
}

FIELDS(MapHighlightList) {
    FIELD(ItemTemplate).Required();
    FIELD(ListParent).Required();
}

void MapHighlightItem::Init(MapHighlight highlight) {
    _highlight = std::move(highlight);
    Image->SetSprite(_highlight.Sprite);
}

void MapHighlightItem::GetTooltip(std::string& title, std::string& description) const {
    title = _highlight.Title;
    description = _highlight.Description;
}

void MapHighlightList::Init(const std::vector<MapHighlight>& highlights) const {
    // Clearing first lets a repeated call replace the icons instead of adding to them.
    Utils::ExtensionMethods::DestroyAllChildren(*ListParent);
    for (const MapHighlight& highlight : highlights) {
        Engine::Instantiate(ItemTemplate, ListParent)->Init(highlight);
    }
}

}  // namespace Gameplay
