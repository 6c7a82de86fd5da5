/*
 * Declares a workbench screen that fills in its base's hooks for the preview and the chosen item,
 * and learns of purchases and material changes through events.
 */
#pragma once

#include "ui/services/workbench_screen.h"

namespace UI {

class BuyButton;
class MaterialChooser;

/// The alchemist, who changes an item's material for a fee.
class AlchemistUI final : public WorkbenchScreen {
    REFLECT(AlchemistUI, WorkbenchScreen);

public:
    // Static, so that listeners need no instance of the screen.
    static inline ExchangeEvent OnItemChanged;
    static inline Engine::Event<> OnPreviewChanged;
    static inline Engine::Event<> OnMaterialPreviewChanged;

    Engine::Ref<Engine::SceneObject> TransmutePreviewParent;
    // The type is qualified because the member takes the same name within the class.
    Engine::Ref<UI::MaterialChooser> MaterialChooser;
    Engine::Ref<BuyButton> TransmuteButton;

    void Init();

protected:
    void OnEnable() override;
    void OnDisable() override;
    Engine::SceneObject& Preview() const override { return *TransmutePreviewParent; }
    void OnItemChosen() override;

private:
    void InitTransmutePreview() const;
    void MaterialChanged() const;
    void TransmuteButtonClicked();
    void ShowPrice() const;

    // Free changes left; while there are some, the price is 0.
    int _transmuteCoupons = 0;
    // Set by Init and kept for the whole visit.
    double _transmuteCost = 0.0;
};

}  // namespace UI
