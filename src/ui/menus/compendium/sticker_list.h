#pragma once

#include <map>

#include "engine/core/random.h"
#include "engine/scene/component.h"
#include "ui/menus/compendium/sticker.h"

namespace Engine {
class Label;
class RectTransform;
}  // namespace Engine

namespace UI {

class ExposedButton;
class StickerItem;

/// The album: scatters stickers over as many pages as they need, the same way for the same seed.
class StickerList final : public Engine::Component {
    REFLECT(StickerList, Engine::Component);

public:
    Engine::Ref<Engine::RectTransform> ItemParent;  ///< Its rectangle is that of every page.
    Engine::Ref<StickerItem> StickerTemplate;
    Engine::Ref<Engine::Label> PageLabel;
    Engine::Ref<ExposedButton> NextPageButton;
    Engine::Ref<ExposedButton> PreviousPageButton;
    float Scale = 1.0f;
    float Spacing = 1.0f;
    float OutlineWidth = 1.0f;
    std::shared_ptr<Sticker> SelectedSticker;

    void Init(Stickers stickers, int seed);
    void FillStickerBook();
    /// False if the page took none of the remaining stickers.
    bool TryToFillPage(int pageIndex);
    /// A sticker without a picture counts as taken, and is dropped.
    bool TryToPlaceSticker(const std::shared_ptr<Sticker>& sticker, StickerPage& page);
    static bool IsOverlappingOtherStickers(const Engine::Rect& rect, const StickerPage& page);
    void ShowPage(int index);
    void SelectSticker(std::shared_ptr<Sticker> sticker);
    const Stickers& GetCurrentStickers() const { return _pages.at(_currentPageIndex).Stickers; }
    int PageCount() const { return static_cast<int>(_pages.size()); }

private:
    void Update() override;
    void UpdatePageControls() const;

    std::map<int, StickerPage> _pages;
    Stickers _allStickers;  ///< Those that still need a place.
    Engine::Random _layoutRandom{0};
    int _currentPageIndex = 0;
    int _seed = 0;
    bool _hasBeenInitialized = false;
};

}  // namespace UI
