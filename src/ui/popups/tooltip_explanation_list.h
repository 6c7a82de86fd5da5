#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/scene/component.h"

namespace Engine {
class Image;
class Label;
class RectTransform;
class ScrollView;
class Sprite;
}  // namespace Engine

namespace Gameplay {

class EnemySetting;
class PickupItemData;
class PickupItemSetting;
struct LinkInformation;
}  // namespace Gameplay

namespace UI {

/// One row of a glossary.
class TooltipExplanationListItem final : public Engine::Component {
    REFLECT(TooltipExplanationListItem, Engine::Component);

public:
    Engine::Ref<Engine::Image> Icon;
    Engine::Ref<Engine::Label> TitleLabel;
    Engine::Ref<Engine::Label> DescriptionLabel;
    std::string TitleText;

    /// Neither a missing picture nor an empty description shows.
    void Init(const Engine::Sprite* sprite, std::string title, std::string description);
    void SetTitleColor(const Engine::Color& color) const;
};

/// A glossary, in up to two columns, of all that it takes to read an item's or an enemy's description. It follows
/// changes of that description.
class TooltipExplanationList final : public Engine::Component {
    REFLECT(TooltipExplanationList, Engine::Component);

public:
    int ItemsPerList = 4;  ///< Rows beyond these go to the second column.
    Engine::Ref<Engine::RectTransform> FirstList;
    Engine::Ref<Engine::RectTransform> SecondList;
    Engine::Ref<TooltipExplanationListItem> ItemTemplate;

    /// Also shows the columns that have rows.
    void Init(std::shared_ptr<Gameplay::PickupItemData> item, Engine::Label* itemDescriptionLabel);
    void Init(const Gameplay::EnemySetting* enemy, Engine::Label* enemyDescriptionLabel);
    /// A list without rows stays hidden.
    void Show(bool show) const;
    bool IsShown() const;
    bool HasItems() const { return !_items.empty(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnTextChanged(const Engine::Label& label);
    Engine::Task RefillNextFrame();
    void FillTooltipListForItem();
    void FillTooltipListForEnemy();
    void Clear();
    void AddItemData(const Gameplay::PickupItemData& item);
    void AddLinks();
    void AddRelated(const Gameplay::PickupItemSetting& item);
    /// The row's title keeps the template's colour.
    TooltipExplanationListItem& AddPlain(const Gameplay::LinkInformation& term);
    void Add(const Gameplay::LinkInformation& term);
    /// False, and no row, when one has that title already.
    bool AddOnce(const Gameplay::LinkInformation& term);
    TooltipExplanationListItem& AddTo(const Engine::RectTransform& column, const Gameplay::LinkInformation& term);

    std::vector<Engine::Ref<TooltipExplanationListItem>> _items;
    Engine::Ref<Engine::Label> _label;
    std::shared_ptr<Gameplay::PickupItemData> _item;
    const Gameplay::EnemySetting* _enemy = nullptr;
    Engine::Ref<Engine::ScrollView> _scrollRect;
};

}  // namespace UI
