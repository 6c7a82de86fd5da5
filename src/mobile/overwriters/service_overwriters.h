#pragma once

#include <optional>

#include "mobile/overwriters/ui_overwriter.h"

namespace UI {
class BigItemDisplay;
class ItemDeckDisplay;
}  // namespace UI

namespace Mobile {

/// Gives the stalls' grids fewer, larger cells.
class ItemDeckUiOverwriter final : public UiOverwriter {
    REFLECT(ItemDeckUiOverwriter, UiOverwriter);

    void OverwriteUi() const override;

    /// Changes nothing without a deck, without settings, or for a deck that is no grid.
    static void OverwriteItemDeck(UI::ItemDeckDisplay* deck, const std::optional<SizeSettings>& sizeSettings);

private:
    void OverwriteInventory(UI::ItemDeckDisplay& inventory) const;

    bool _overwriteHeight = false;
    float _inventoryHeight = 0.0f;
    std::optional<SizeSettings> _sizeSettings;
    bool _applyToUpgrade = false;
    bool _applyToAlchemist = false;
    bool _applyToRecycle = false;
    std::optional<SizeSettings> _recyclerSizeSettings;
};

/// Places the fortune teller's card, and lets the backdrop of the question cover a wide screen.
class FortuneUiOverwriter final : public UiOverwriter {
    REFLECT(FortuneUiOverwriter, UiOverwriter);

    Engine::Vec2 ItemPreviewLocalPosition{0.0f};

    void OverwriteUi() const override;

    /// For authoring: takes the position from the running game.
    void GetLocalPosition();
    void ApplyLocalPosition() const;
};

/// Places the recycler's card and the prompts of its two grids.
class RecyclerUiOverwriter final : public UiOverwriter {
    REFLECT(RecyclerUiOverwriter, UiOverwriter);

    void OverwriteUi() const override;

    // For authoring: each takes a position from the running game.
    void SaveDisplayPosition();
    void SaveSelectInventoryPosition();
    void SaveSelectRecyclerPosition();

private:
    Engine::Ref<UI::BigItemDisplay> _itemDisplayTemplate;  ///< Without one the card stays where it is.
    Engine::Vec2 _displayPosition{0.0f};                   ///< In the world.
    Engine::Vec2 _selectInventoryPosition{0.0f};
    Engine::Vec2 _selectRecyclerPosition{0.0f};
};

}  // namespace Mobile
