#pragma once

#include "ui/services/workbench_screen.h"

namespace UI {

class BuyButton;

/// The smith, who upgrades an item, or crafts it into another, for a fee.
class UpgradeUI final : public WorkbenchScreen {
    REFLECT(UpgradeUI, WorkbenchScreen);

public:
    static inline ExchangeEvent OnItemUpgraded;
    static inline Engine::Event<> OnPreviewChanged;

    Engine::Ref<Engine::SceneObject> UpgradePreviewParent;
    Engine::Ref<BuyButton> UpgradeButton;

    void Init();

protected:
    void OnEnable() override;
    void OnDisable() override;
    Engine::SceneObject& Preview() const override { return *UpgradePreviewParent; }
    void OnItemChosen() override { InitUpgradePreview(); }

private:
    void InitUpgradePreview();
    void UpgradeButtonClicked();
    void ShowPrice() const;

    int _upgradeCoupons = 0;
    double _upgradeCost = 0.0;
};

}  // namespace UI
