/*
 * Declares the menu that shows the stickers of one category in an album, with a detail panel for
 * the chosen one. As a `MenuScreen` it gets `Init` on each `Show(true)`, after its object has been
 * activated. The chosen category can be read from outside, but only the class itself can set it.
 */
#pragma once

#include <memory>
#include <vector>

#include "ui/menus/compendium/sticker.h"
#include "ui/menus/menu_screen.h"

namespace UI {

class BigEnemyDisplay;
class BigItemDisplay;
class StickerList;

// `None` is the default of both a button and the screen, so a button whose category was left unset
// differs from every real one.
enum class ECompendiumCategory { None = 0, Enemies = 1, Items = 2, Perks = 3, Tokens = 4, Paws = 5 };

struct CompendiumCategoryButton {
    REFLECT_STRUCT(CompendiumCategoryButton);

    Engine::Ref<ExposedButton> Button;
    ECompendiumCategory Category = ECompendiumCategory::None;
};

/// A sticker album of everything in the game, beside the card of the chosen sticker.
class CompendiumScreen final : public MenuScreen {
    REFLECT(CompendiumScreen, MenuScreen);

public:
    Engine::Ref<UI::StickerList> StickerList;
    int Seed = 0;
    Engine::Ref<Engine::SceneObject> CategoryButtonParent;
    Engine::Ref<Engine::SceneObject> HighlightedCategoryButtonParent;
    Engine::Ref<BigItemDisplay> ItemDisplay;
    Engine::Ref<BigEnemyDisplay> EnemyDisplay;
    std::vector<CompendiumCategoryButton> AllButtons;

    void Init() override;
    void InitItemsForSelectedCategory();
    void FillInStickerDetailPanel() const;
    ECompendiumCategory SelectedCategory() const { return _selectedCategory; }

protected:
    void OnCreate() override;
    void Update() override;

private:
    void SelectCategory(ECompendiumCategory category);
    void PlaceCategoryButtons() const;

    ECompendiumCategory _selectedCategory = ECompendiumCategory::None;
    std::shared_ptr<Sticker> _selectedSticker;
    float _categoryHeight = 0.0f;
};

}  // namespace UI
