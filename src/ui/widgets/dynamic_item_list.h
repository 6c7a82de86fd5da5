/*
 * Declares a selectable grid of tiles made from a vector of any copyable type. Init stores a copy
 * of each element in its tile as `std::any` and asks the caller's function for its look. The typed
 * templates later take the element out again, so they must be used with the same type that Init
 * was given. The list owns the state of hovering and selection, and its tiles mirror it.
 */
#pragma once

#include <any>
#include <functional>
#include <optional>
#include <vector>

#include "engine/render/material.h"
#include "ui/widgets/hover_effects.h"
#include "ui/widgets/selectable_ui_element.h"

namespace Engine {
class GridLayout;
class Image;
}  // namespace Engine

namespace UI {

class DynamicItemList;

/// The look of one tile.
struct TileVisuals {
    const Engine::Sprite* Sprite = nullptr;
    const Engine::Sprite* BackgroundSprite = nullptr;
    Engine::Color BackgroundColor;
    Engine::Material SpriteMaterial;
};

/// One tile of a `DynamicItemList`.
class DynamicItemListElement final : public Engine::Component, public Engine::PointerHandler {
    REFLECT(DynamicItemListElement, Engine::Component);

    // This and `IsSelected` are copies of the list's state, renewed in each Update. Setting them
    // from outside does not change the selection.
    bool IsHovered = false;
    bool IsSelected = false;
    Engine::Ref<Engine::Image> Image;
    Engine::Ref<Engine::Image> Background;
    // Empty until Init; Update does nothing before then.
    Engine::Ref<DynamicItemList> ParentList;
    std::any Element;
    Engine::Ref<Engine::Image> SelectionBorder;
    // While this is off, the amount and the two times below have no effect.
    bool ScaleOnHover = false;
    float ScaleAmount = 1.1f;
    float ScaleTime = 0.1f;
    float DescaleTime = 0.2f;

    void Init(std::any element, const TileVisuals& visuals, DynamicItemList& parentList);
    void UpdateVisuals(const TileVisuals& visuals) const;

    void OnPointerEnter(const Engine::PointerEvent& event) override;
    void OnPointerExit(const Engine::PointerEvent& event) override;
    void OnPointerClick(const Engine::PointerEvent& event) override;

protected:
    // Clears only what the tile shows. The list keeps its `SelectedItem`, so a selected tile shows
    // as such again after it is enabled and updated.
    void OnDisable() override { ShowState(false, false); }

private:
    void Update() override;
    void ShowState(bool hovered, bool selected);

    HoverScaler _scaler;
};

/// A grid of tiles, one for each element of a list of any type, of which one is selected. Its cells shrink until the
/// tiles fit into two rows.
class DynamicItemList final : public SelectableUIElement {
    REFLECT(DynamicItemList, SelectableUIElement);

    // `type_identity_t` keeps this parameter out of template deduction. Init thus takes `T` from
    // the vector alone and accepts a plain lambda, which would otherwise fail to match
    // `std::function`. UpdateButtonVisuals has no vector to deduce from, so its callers must name
    // `T`.
    template <class T>
    using VisualsOf = std::type_identity_t<std::function<TileVisuals(const T&)>>;

    bool LoopWithLeftRight = false;
    Engine::Ref<Engine::SceneObject> ItemListParent;
    Engine::Ref<Engine::GridLayout> GridLayout;
    Engine::Ref<DynamicItemListElement> ItemTemplate;
    // In the order of the elements. Navigation takes the index as the place in the grid, counted
    // row by row.
    std::vector<Engine::Ref<DynamicItemListElement>> Items;
    bool UsePrimaryNavigationInputOnly = false;
    Engine::Ref<DynamicItemListElement> SelectedItem;
    Engine::Ref<DynamicItemListElement> HoveredItem;

    /// Replaces all tiles and selects the first, if there is one.
    template <class T>
    void Init(const std::vector<T>& elements, const VisualsOf<T>& visualsOf) {
        Clear();
        for (const T& element : elements) {
            // The tile gets its own copy, so later changes to the caller's vector do not reach it.
            AddItem(element, visualsOf(element));
        }
        SelectedItem = Items.empty() ? nullptr : Items.front();
        // Navigation waits for this flag, so tiles added through AddItem alone cannot be steered
        // by directions.
        _isInitialized = true;
    }

    Engine::Ref<DynamicItemListElement> AddItem(std::any element, const TileVisuals& visuals);

    template <class T>
    void UpdateButtonVisuals(const VisualsOf<T>& visualsOf) const {
        for (const auto& tile : Items) {
            // The pointer form of `any_cast` answers null for another type instead of throwing, so
            // such tiles are skipped. The type must match exactly: an `int` is not found as a
            // `long`.
            if (const T* element = std::any_cast<T>(&tile->Element)) {
                tile->UpdateVisuals(visualsOf(*element));
            }
        }
    }

    /// Nothing without a selected tile, or when its element is not exactly a `T`.
    template <class T>
    std::optional<T> GetSelectedItem() const {
        const T* element = SelectedItem ? std::any_cast<T>(&SelectedItem->Element) : nullptr;
        // Answers a copy, which stays valid after the tiles are replaced.
        return element ? std::optional<T>(*element) : std::nullopt;
    }

    void SetSelectedItem(DynamicItemListElement* tile) { SelectedItem = tile; }
    void SetHoveredItem(DynamicItemListElement* tile) { HoveredItem = tile; }

protected:
    void Update() override;

private:
    void Clear();
    void Navigate(int columns);
    int Step(int position, Engine::EDirection direction, int columns) const;

    bool _isInitialized = false;
};

}  // namespace UI
