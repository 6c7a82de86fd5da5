#pragma once

#include <memory>

#include "engine/scene/component.h"

namespace Engine {
class CanvasGroup;
class Label;
class LayoutElement;
}  // namespace Engine

namespace Gameplay {
class EnemySetting;
class PickupItemData;
}  // namespace Gameplay

namespace UI {

class AnimatedUICharacter;
class BigItemDisplay;
class TooltipExplanationList;

/// The full-screen view of one item or enemy, beside a glossary of its terms. Almost any button closes it, and other
/// screens ignore their input while it shows.
class ItemDetailPopup final : public Engine::Component {
    REFLECT(ItemDetailPopup, Engine::Component);

public:
    Engine::Ref<BigItemDisplay> ItemDisplay;
    Engine::Ref<BigItemDisplay> UpgradedDisplay;
    Engine::Ref<AnimatedUICharacter> Enemy;
    Engine::Ref<Engine::LayoutElement> EnemyPlaceHolder;
    Engine::Ref<TooltipExplanationList> TooltipExplanation;
    Engine::Ref<Engine::CanvasGroup> FadeGroup;

    /// Opens it. With `showUpgrade`, the item's next form stands beside it, if it has one.
    void Init(std::shared_ptr<Gameplay::PickupItemData> itemData, bool showUpgrade);
    /// Opens it. The links of `enemyDescription` are explained.
    void Init(const Gameplay::EnemySetting* enemy, Engine::Label* enemyDescription);
    void Show(bool show);
    bool IsShown() const { return Owner().IsActiveInHierarchy(); }

protected:
    /// After the screens below, which would otherwise take the press that closes it for their own.
    Engine::EUpdateOrder UpdateOrder() const override { return Engine::EUpdateOrder::DetailPopup; }

private:
    void Update() override;
    bool IsTouchComplete();
    void FillExplanations() const;
    void ShowPortrait(bool show) const;

    std::shared_ptr<Gameplay::PickupItemData> _item;
    const Gameplay::EnemySetting* _enemy = nullptr;
    Engine::Ref<Engine::Label> _enemyDescription;
    bool _pressedWhenActive = false;
};

}  // namespace UI
