#include "gameplay/map/view/map_highlight_list.h"

#include "engine/assets/fields.h"
#include "engine/ui/image.h"
#include "gameplay/run/tool_tip.h"
#include "platforms/runtime.h"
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

void MapHighlightItem::OnPointerEnter(const Engine::PointerEvent& /*event*/) {
    Platforms::Runtime::Instance->MouseToolTip->Show(_highlight.Title, _highlight.Description, false);
}

void MapHighlightItem::OnPointerExit(const Engine::PointerEvent& /*event*/) {
    Platforms::Runtime::Instance->MouseToolTip->Hide();
}

void MapHighlightList::Init(const std::vector<MapHighlight>& highlights) const {
    Utils::ExtensionMethods::DestroyAllChildren(*ListParent);
    for (const MapHighlight& highlight : highlights) {
        Engine::Instantiate(ItemTemplate, ListParent)->Init(highlight);
    }
}

}  // namespace Gameplay
