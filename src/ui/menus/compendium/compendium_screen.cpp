/*
 * Runs the compendium: tabs choose a category, its entries fill a sticker list, and the selected
 * sticker fills a detail panel for an item or an enemy. SelectCategory is the one way to change
 * category, and keeps tabs and list in step. The selection goes the other way: Update polls the
 * list and redraws the panel when the sticker differs from the one remembered.
 */
#include "ui/menus/compendium/compendium_screen.h"

#include "engine/assets/fields.h"
#include "engine/input/input.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "gameplay/enemies/enemy_setting.h"
#include "gameplay/fighters/fighter_setting.h"
#include "gameplay/items/pickup_item_setting.h"
#include "gameplay/settings/game_configuration.h"
#include "gameplay/settings/persistent_asset.h"
#include "platforms/runtime.h"
#include "ui/items/big_item_display.h"
#include "ui/items/item_display.h"
#include "ui/menus/compendium/big_enemy_display.h"
#include "ui/menus/compendium/sticker_list.h"
#include "ui/popups/shared_popups.h"
#include "ui/widgets/exposed_button.h"

namespace UI {
namespace {

using Gameplay::EPickupItemType;
using Platforms::Runtime;

constexpr float kHighlightRise = 10.0f;

// What the sticker list needs to show one category; the scale and spacing apply to all its
// entries.
struct Chapter {
    Stickers Entries;
    float Scale = 1.0f;
    float Spacing = 0.0f;
};

// The asset is kept by its base type, and the detail panel later finds out by casting whether it
// is an item or an enemy.
std::shared_ptr<Sticker> StickerOf(const Gameplay::PersistentAsset* asset, const Engine::Sprite* picture) {
    return std::make_shared<Sticker>(Sticker{.Sprite = picture, .RelatedObject = asset});
}

Stickers EnemyStickers() {
    Stickers stickers;
    for (const Gameplay::EnemySetting* enemy : Runtime::Configuration->Enemies) {
        if (enemy->ShowInCompendium) {
            stickers.push_back(StickerOf(
                enemy, enemy->HasStickerSpriteOverride ? enemy->StickerSpriteOverride : enemy->DefaultSprite));
        }
    }
    return stickers;
}

Stickers ItemStickers(EPickupItemType type) {
    Stickers stickers;
    for (const Gameplay::PickupItemSetting* item : Runtime::Configuration->Items) {
        if (item->Type == type && item->CanDrop(false)) {
            stickers.push_back(StickerOf(item, item->Image));
        }
    }
    return stickers;
}

Stickers PawStickers() {
    Stickers stickers;
    for (const Gameplay::FighterSetting* fighter : Runtime::Configuration->Fighters) {
        // A fighter without a reward paw gets no sticker. The sticker refers to the paw, not to
        // the fighter.
        if (fighter->RewardPaw) {
            stickers.push_back(StickerOf(fighter->RewardPaw, fighter->RewardPaw->Image));
        }
    }
    return stickers;
}

// Builds the entries afresh from the configuration at each call. An empty result means that there
// is no list to show.
std::optional<Chapter> ChapterOf(ECompendiumCategory category) {
    switch (category) {
        case ECompendiumCategory::Enemies:
            return Chapter{.Entries = EnemyStickers(), .Scale = 0.9f, .Spacing = -15.0f};
        case ECompendiumCategory::Items:
            return Chapter{.Entries = ItemStickers(EPickupItemType::Combat), .Scale = 1.5f};
        case ECompendiumCategory::Perks:
            return Chapter{.Entries = ItemStickers(EPickupItemType::Perk), .Scale = 1.0f};
        case ECompendiumCategory::Tokens:
            return Chapter{.Entries = ItemStickers(EPickupItemType::FortuneCard), .Scale = 1.2f};
        case ECompendiumCategory::Paws:
            return Chapter{.Entries = PawStickers(), .Scale = 0.8f};
        case ECompendiumCategory::None:
            break;
    }
    return std::nullopt;
}

}  // namespace

FIELDS(CompendiumCategoryButton) {
    fields.Positional();
    FIELD(Button).Required();
    FIELD(Category);
}

FIELDS(CompendiumScreen) {
    FIELD(StickerList).Required();
    FIELD(Seed);
    FIELD(CategoryButtonParent).Required();
    FIELD(HighlightedCategoryButtonParent).Required();
    FIELD(ItemDisplay).Required();
    FIELD(EnemyDisplay).Required();
    FIELD(AllButtons).Required();
}

void CompendiumScreen::Init() {
    _selectedSticker = nullptr;
    // The panel is emptied here because Update would leave the old entry standing if the list has
    // no selection either: null against null is no change.
    FillInStickerDetailPanel();
    SelectCategory(ECompendiumCategory::Enemies);
}

void CompendiumScreen::InitItemsForSelectedCategory() {
    std::optional<Chapter> chapter = ChapterOf(_selectedCategory);
    StickerList->Owner().SetActive(chapter.has_value());
    if (chapter) {
        // Scale and spacing are put in place before the list is filled.
        StickerList->Scale = chapter->Scale;
        StickerList->Spacing = chapter->Spacing;
        StickerList->Init(std::move(chapter->Entries), Seed);
    }
}

void CompendiumScreen::FillInStickerDetailPanel() const {
    // A hidden sticker is treated like no sticker at all. Casting null gives null again, so both
    // displays are then switched off and nothing of the entry is given away.
    const Gameplay::PersistentAsset* known =
        _selectedSticker && !_selectedSticker->IsHidden() ? _selectedSticker->RelatedObject : nullptr;
    const auto* item = dynamic_cast<const Gameplay::PickupItemSetting*>(known);
    const auto* enemy = dynamic_cast<const Gameplay::EnemySetting*>(known);
    ItemDisplay->Show(item != nullptr);
    EnemyDisplay->Owner().SetActive(enemy != nullptr);
    if (item) {
        ItemDisplay->Init(item->GenerateData());
        ItemDisplay->ShowDetailsButtonActive = true;
    } else if (enemy) {
        EnemyDisplay->Init(enemy);
    }
}

// Measured only once: at a later opening the first button may be the raised one.
void CompendiumScreen::OnCreate() {
    // This needs at least one button, and its height serves as the resting height of all tabs.
    _categoryHeight = Engine::RectOf(*AllButtons.front().Button).AnchoredPosition().y;
}

void CompendiumScreen::Update() {
    MenuScreen::Update();
    // While the item details cover the screen, neither tabs nor the toggle action respond, and a
    // change of sticker waits until they close.
    if (!IsShown() || AreItemDetailsShown()) {
        return;
    }
    for (const CompendiumCategoryButton& tab : AllButtons) {
        if (tab.Button->Clicked()) {
            SelectCategory(tab.Category);
        }
    }
    if (Engine::Input::ActionDown(Platforms::InputActionIds::ToggleCompendiumCategories)) {
        constexpr int kLast = static_cast<int>(ECompendiumCategory::Paws);
        // The remainder wraps the last category round to value 1, so the result lies between 1 and
        // the value of Paws. If that were 5, then 4 would lead to 5, and 5 to 1.
        SelectCategory(static_cast<ECompendiumCategory>(static_cast<int>(_selectedCategory) % kLast + 1));
    }
    // The exchange stores the list's current sticker and yields the previous one, so the
    // comparison is true once per change.
    if (std::exchange(_selectedSticker, StickerList->SelectedSticker) != StickerList->SelectedSticker) {
        FillInStickerDetailPanel();
    }
}

void CompendiumScreen::SelectCategory(ECompendiumCategory category) {
    _selectedCategory = category;
    // Both calls read the category stored just above, so it has to be set first.
    PlaceCategoryButtons();
    InitItemsForSelectedCategory();
}

void CompendiumScreen::PlaceCategoryButtons() const {
    for (const CompendiumCategoryButton& tab : AllButtons) {
        const bool isOpen = tab.Category == _selectedCategory;
        Engine::SceneObject* parent = isOpen ? HighlightedCategoryButtonParent : CategoryButtonParent;
        tab.Button->Toggle(isOpen, false);
        // A tab already under the right parent keeps its place; only the tabs that open or close
        // are moved.
        if (tab.Button->Owner().Parent() != parent) {
            Engine::RectTransform& rect = Engine::RectOf(*tab.Button);
            // The horizontal position is read before the change of parent and written back after
            // it.
            const float x = rect.AnchoredPosition().x;
            tab.Button->Owner().SetParent(parent, false);
            // The height is set from the measured one instead of being added to, so repeated
            // switching cannot make a tab drift. With a resting height of 40, a tab opens at 50
            // and returns to 40.
            rect.SetAnchoredPosition({x, _categoryHeight + (isOpen ? kHighlightRise : 0.0f)});
        }
    }
}

}  // namespace UI
