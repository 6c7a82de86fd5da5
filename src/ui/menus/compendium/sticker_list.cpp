/*
 * Spreads stickers over pages and shows one page at a time. `Init` places everything first, page
 * by page, and then builds items for the first page only; turning a page destroys those items and
 * builds new ones from the stored stickers. Squares and tilts are kept in the stickers, so a page
 * looks the same when it is opened again. The map of pages and the current index are shared by
 * layout, selection and page controls, so the index must name an existing page.
 */
#include "ui/menus/compendium/sticker_list.h"

#include <fmt/format.h>

#include "engine/assets/fields.h"
#include "engine/render/sprite.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "gameplay/values/arithmetic_values.h"
#include "ui/menus/compendium/sticker_item.h"
#include "ui/popups/shared_popups.h"
#include "ui/widgets/exposed_button.h"
#include "utils/extension_methods.h"

namespace UI {
namespace {

/// A little more than a world unit shows as, which leaves each sticker room to tilt.
constexpr float kFootprintPixelsPerUnit = 100.0f;
constexpr int kLargestTilt = 20;

// Takes the first position that fits, which is the most central one, as the page keeps its
// positions in that order.
std::optional<Engine::Rect> FindFreeSquare(float side, const StickerPage& page) {
    for (const Engine::Vec2& position : page.StickerPositions) {
        const Engine::Rect square{page.Rect.Min + position, page.Rect.Min + position + side};
        // Positions are relative to the page, so only its size counts: with a width of 1000 and a
        // side of 200, a corner may lie at 800 at most.
        const bool isOnPage = position.x <= page.Rect.Width() - side && position.y <= page.Rect.Height() - side;
        if (isOnPage && !StickerList::IsOverlappingOtherStickers(square, page)) {
            return square;
        }
    }
    return std::nullopt;
}

}  // namespace

FIELDS(StickerList) {
    FIELD(ItemParent).Required();
    FIELD(StickerTemplate).Required();
    FIELD(PageLabel).Required();
    FIELD(NextPageButton).Required();
    FIELD(PreviousPageButton).Required();
    FIELD(Scale);
    FIELD(Spacing);
    FIELD(OutlineWidth);
}

void StickerList::Init(Stickers stickers, int seed) {
    _hasBeenInitialized = false;
    _pages.clear();
    _allStickers = std::move(stickers);
    _seed = seed;
    FillStickerBook();
    ShowPage(_currentPageIndex);
    _hasBeenInitialized = true;
}

void StickerList::FillStickerBook() {
    int page = 0;
    // The body runs at least once, so that even an empty album has a page 0 to show. A page is
    // tried again until it takes nothing, and only then does the next one begin.
    do {
        page += TryToFillPage(page) ? 0 : 1;
    } while (!_allStickers.empty());
    _currentPageIndex = 0;
}

bool StickerList::TryToFillPage(int pageIndex) {
    // `try_emplace` keeps a page that exists, with the stickers already on it. Seed 7 gives page 2
    // the seed 9, so each page is scattered differently.
    StickerPage& page = _pages.try_emplace(pageIndex, ItemParent->LocalRect(), _seed + pageIndex).first->second;
    _layoutRandom = Engine::Random(page.RandomSeed);
    Stickers remaining;
    for (const std::shared_ptr<Sticker>& sticker : _allStickers) {
        if (!TryToPlaceSticker(sticker, page)) {
            remaining.push_back(sticker);
        }
    }
    const bool tookAny = remaining.size() < _allStickers.size();
    _allStickers = std::move(remaining);
    return tookAny;
}

bool StickerList::TryToPlaceSticker(const std::shared_ptr<Sticker>& sticker, StickerPage& page) {
    if (!sticker->Sprite) {
        return true;
    }
    const Engine::Vec2 size = sticker->Sprite->Size() * kFootprintPixelsPerUnit * Scale;
    // The square is as wide as the longer edge: a sprite of 2 by 1 units, at scale 1 and spacing
    // 1, needs a side of 201.
    const float side = Spacing + std::max(size.x, size.y);
    // A sticker left alone for a new page goes to its centre. `_allStickers` shrinks only after a
    // whole pass, so this is the count from the start of the pass.
    const bool isLastOnItsOwn = page.Stickers.empty() && _allStickers.size() == 1;
    const bool fits = side < page.Rect.Width() && side < page.Rect.Height();
    std::optional<Engine::Rect> square = fits && !isLastOnItsOwn ? FindFreeSquare(side, page) : std::nullopt;
    // An empty page takes any sticker. One that only just fits may miss every position, and would never be placed.
    if (!square && page.Stickers.empty()) {
        square = Engine::Rect::Around(page.Rect.Center(), Engine::Vec2(side));
    }
    if (!square) {
        return false;
    }
    sticker->HasBeenPlaced = true;
    sticker->Rotation = static_cast<float>(_layoutRandom.Next(-kLargestTilt, kLargestTilt));
    sticker->PlacementRect = *square;
    page.Stickers.push_back(sticker);
    return true;
}

bool StickerList::IsOverlappingOtherStickers(const Engine::Rect& rect, const StickerPage& page) {
    return std::ranges::any_of(page.Stickers,
                               [&rect](const auto& other) { return rect.Overlaps(other->PlacementRect); });
}

void StickerList::ShowPage(int index) {
    _currentPageIndex = index;
    // Removes only the items on screen; the stickers belong to the page and remain.
    Utils::ExtensionMethods::DestroyAllChildren(ItemParent->Owner());
    const Stickers& stickers = GetCurrentStickers();
    for (const std::shared_ptr<Sticker>& sticker : stickers) {
        const Engine::Ref<StickerItem> item = Engine::Instantiate(StickerTemplate, &ItemParent->Owner());
        item->Init(this, sticker, Scale, OutlineWidth);
        item->Owner().SetLocalPosition(sticker->PlacementRect.Center());
        item->Owner().SetLocalRotation(sticker->Rotation);
    }
    // An empty page clears the choice, so that no sticker of the page before stays selected.
    SelectSticker(stickers.empty() ? nullptr : stickers.front());
    UpdatePageControls();
}

void StickerList::SelectSticker(std::shared_ptr<Sticker> sticker) {
    SelectedSticker = std::move(sticker);
    // Updates the flags of the current page only, so `ShowPage` has to set the index before it
    // selects.
    for (const std::shared_ptr<Sticker>& other : GetCurrentStickers()) {
        other->IsSelected = other == SelectedSticker;
    }
}

void StickerList::Update() {
    // Before the first `Init` there are no pages to turn to.
    if (!_hasBeenInitialized || AreItemDetailsShown()) {
        return;
    }
    // Clicks on both buttons in one frame cancel out.
    const int flip = static_cast<int>(NextPageButton->Clicked()) - static_cast<int>(PreviousPageButton->Clicked());
    if (flip != 0) {
        ShowPage(Engine::Clamp(_currentPageIndex + flip, 0, PageCount() - 1));
    }
}

void StickerList::UpdatePageControls() const {
    NextPageButton->Owner().SetActive(_currentPageIndex < PageCount() - 1);
    PreviousPageButton->Owner().SetActive(_currentPageIndex > 0);
    PageLabel->SetText(fmt::format("{}/{}", _currentPageIndex + 1, PageCount()));
}

}  // namespace UI
