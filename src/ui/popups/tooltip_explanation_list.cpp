/*
 * Builds a glossary from what an item or enemy carries itself and from the links in its
 * description label. Init stores the subject and the label and fills the columns at once; while
 * the component is enabled, a change of that label's text starts another fill a frame later. At
 * most one of _item and _enemy is set, which tells a refill what to do. _items holds the rows of
 * both columns in the order they were added: its size picks the column for most rows, and its
 * titles serve to keep out repeats.
 */
#include "ui/popups/tooltip_explanation_list.h"

#include <algorithm>

#include "engine/assets/fields.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/rect_transform.h"
#include "gameplay/abilities/item_effects/item_effect_setting.h"
#include "gameplay/enemies/enemy_setting.h"
#include "gameplay/items/pickup_item_data.h"
#include "gameplay/items/pickup_item_setting.h"
#include "gameplay/settings/game_configuration.h"
#include "gameplay/text/text_links.h"
#include "platforms/runtime.h"
#include "ui/items/inflictions.h"
#include "utils/extension_methods.h"

namespace UI {

using Gameplay::LinkInformation;
using Gameplay::TextLinks;

FIELDS(TooltipExplanationListItem) {
    FIELD(Icon).Required();
    FIELD(TitleLabel).Required();
    FIELD(DescriptionLabel).Required();
}

FIELDS(TooltipExplanationList) {
    FIELD(ItemsPerList);
    FIELD(FirstList).Required();
    FIELD(SecondList).Required();
    FIELD(ItemTemplate).Required();
    // May be unset; only the fill for an item uses it.
    FIELD(_scrollRect);
}

void TooltipExplanationListItem::Init(const Engine::Sprite* sprite, std::string title, std::string description) {
    TitleText = std::move(title);
    Icon->SetSprite(sprite);
    Icon->SetEnabled(sprite != nullptr);
    TitleLabel->SetText(TitleText);
    DescriptionLabel->Owner().SetActive(!description.empty());
    DescriptionLabel->SetText(std::move(description));
}

void TooltipExplanationListItem::SetTitleColor(const Engine::Color& color) const {
    TitleLabel->Color = color;
}

void TooltipExplanationList::Init(std::shared_ptr<Gameplay::PickupItemData> item, Engine::Label* itemDescriptionLabel) {
    _label = itemDescriptionLabel;
    _item = std::move(item);
    // RefillNextFrame looks at _enemy first, so one left over from an earlier Init would replace
    // the item's rows at the next text change.
    _enemy = nullptr;
    FillTooltipListForItem();
}

void TooltipExplanationList::Init(const Gameplay::EnemySetting* enemy, Engine::Label* enemyDescriptionLabel) {
    _label = enemyDescriptionLabel;
    _item.reset();
    _enemy = enemy;
    FillTooltipListForEnemy();
}

void TooltipExplanationList::Show(bool show) const {
    FirstList->Owner().SetActive(show && HasItems());
    SecondList->Owner().SetActive(show && HasItems());
}

bool TooltipExplanationList::IsShown() const {
    return FirstList->Owner().IsActiveInHierarchy();
}

void TooltipExplanationList::OnEnable() {
    Engine::Label::OnAnyTextChanged.Subscribe(this, &TooltipExplanationList::OnTextChanged);
}

void TooltipExplanationList::OnDisable() {
    Engine::Label::OnAnyTextChanged.Unsubscribe(this);
}

void TooltipExplanationList::OnTextChanged(const Engine::Label& label) {
    // The event is shared by labels in general, and filling the list sets the texts of its own
    // rows; without this test a fill could set off the next one.
    if (&label == _label.Get()) {
        StartTask(RefillNextFrame());
    }
}

Engine::Task TooltipExplanationList::RefillNextFrame() {
    // Several changes within one frame start several tasks. Each clears the list before it fills
    // it, so the rows do not pile up.
    co_await Engine::NextFrame();
    if (_enemy) {
        FillTooltipListForEnemy();
    } else {
        FillTooltipListForItem();
    }
}

// The order of the steps is the order of the rows. AddLinks has to follow AddItemData, because it
// compares titles with the rows already there: a link to an effect that the item has listed itself
// then adds no second row.
void TooltipExplanationList::FillTooltipListForItem() {
    Clear();
    if (_item) {
        AddItemData(*_item);
    }
    AddLinks();
    if (_item) {
        AddRelated(*_item->Setting);
    }
    FirstList->Owner().SetActive(HasItems());
    // With ItemsPerList at 4, four rows leave this column hidden and the fifth brings it up, which
    // is also the first that AddPlain puts there.
    SecondList->Owner().SetActive(std::ssize(_items) > ItemsPerList);
    // The layout is brought up to date before the scroll position is set, so that the position
    // applies to the new content.
    Engine::Layout::Rebuild(*FirstList->Owner().Parent());
    if (_scrollRect) {
        _scrollRect->SetNormalizedPosition({1.0f, 1.0f});
    }
}

void TooltipExplanationList::FillTooltipListForEnemy() {
    Clear();
    if (!_enemy) {
        return;
    }
    // The enemy's own row goes to the second column whatever the count, but it counts as a row:
    // with ItemsPerList at 4, the first column takes three more before the rest follow into the
    // second.
    AddTo(*SecondList, {_enemy->Name.ToString(), _enemy->Description.ToString(), {}, _enemy->DefaultSprite});
    AddLinks();
    for (const Infliction& infliction : ListInflictions(*_enemy)) {
        // AddOnce stands first because an infliction without an item needs its row too. If the
        // term is listed already, say through a link in the description, the details of its item
        // are left out as well.
        if (AddOnce(infliction.Term) && infliction.Item) {
            AddItemData(*infliction.Item->GenerateData());
        }
    }
}

void TooltipExplanationList::Clear() {
    Utils::ExtensionMethods::DestroyAllChildren(FirstList->Owner());
    Utils::ExtensionMethods::DestroyAllChildren(SecondList->Owner());
    // Must go together with the rows: the count and the titles in here decide where, and whether,
    // new rows appear.
    _items.clear();
}

// Material, upgrade, transmutation and active effects are read from this particular item, the rest
// from its setting. The conditions are independent, so an item may get many rows or none. All of
// them go through AddPlain, which leaves the title's colour alone.
void TooltipExplanationList::AddItemData(const Gameplay::PickupItemData& item) {
    const Gameplay::GameConfiguration& configuration = *Platforms::Runtime::Configuration;
    const Gameplay::PickupItemSetting& setting = *item.Setting;
    const bool isCombatItem = setting.Type == Gameplay::EPickupItemType::Combat;
    if (item.Material && setting.IsCollectableItem()) {
        AddPlain(TextLinks::Explain(*item.Material));
    }
    if (setting.HasProperty(Gameplay::EItemProperty::Ethereal)) {
        AddPlain(TextLinks::ExplainProperty(configuration.EtherealSprite, "Ethereal"));
    }
    if (setting.HasProperty(Gameplay::EItemProperty::Lucky)) {
        AddPlain(TextLinks::ExplainProperty(configuration.LuckySprite, "Lucky"));
    }
    if (setting.IsPerk() && setting.IsStackable) {
        AddPlain(TextLinks::ExplainProperty(configuration.StackableSprite, "Stackable"));
    }
    if (isCombatItem && item.CanBeUpgraded()) {
        AddPlain(TextLinks::ExplainProperty(configuration.UpgradeableSprite, "Upgradeable"));
    }
    if (isCombatItem && item.HasBeenTransmuted()) {
        AddPlain(TextLinks::ExplainProperty(configuration.TransmutedSprite, "Transmuted"));
    }
    // A cooldown of 0 gets no row; otherwise its length is passed into the explanation as text.
    if (setting.GetCooldown() > 0) {
        const std::string turns = Utils::ExtensionMethods::ToCompactNumberString(setting.GetCooldown());
        AddPlain(TextLinks::ExplainProperty(configuration.CooldownSprite, "Cooldown", turns));
    }
    for (const std::shared_ptr<Gameplay::ItemEffectData>& effect : item.ActiveEffects) {
        AddPlain(TextLinks::Explain(*effect->Setting));
    }
}

void TooltipExplanationList::AddLinks() {
    if (!_label) {
        return;
    }
    // The loop runs over a copy of the links, so nothing that creating rows sets off can disturb
    // it. Links that stand for no known term are skipped, and a term linked twice gets one row.
    for (const Engine::TextLink& link : std::vector(_label->Links())) {
        if (const std::optional<LinkInformation> term = TextLinks::GetLinkInformation(link.Id)) {
            AddOnce(*term);
        }
    }
}

void TooltipExplanationList::AddRelated(const Gameplay::PickupItemSetting& item) {
    // Generic because the lists hold pointers to different types; each call picks the matching
    // overload of Explain.
    const auto addAll = [this](const auto& settings) {
        for (const auto* setting : settings) {
            Add(TextLinks::Explain(*setting));
        }
    };
    addAll(item.RelatedStats);
    addAll(item.RelatedMaterials);
    addAll(item.RelatedItems);
    addAll(item.RelatedPets);
    addAll(item.RelatedStatusEffects);
}

TooltipExplanationListItem& TooltipExplanationList::AddPlain(const LinkInformation& term) {
    // The count is taken before the row is added: with ItemsPerList at 4, the fourth row sees 3 <
    // 4 and goes to the first column, the fifth sees 4 < 4 fail and goes to the second.
    return AddTo(std::ssize(_items) < ItemsPerList ? *FirstList : *SecondList, term);
}

void TooltipExplanationList::Add(const LinkInformation& term) {
    AddPlain(term).SetTitleColor(term.Color);
}

bool TooltipExplanationList::AddOnce(const LinkInformation& term) {
    // Only titles are compared, against the rows of both columns, so two terms with the same title
    // count as one even if their descriptions differ.
    if (std::ranges::any_of(_items, [&term](const auto& row) { return row->TitleText == term.Title; })) {
        return false;
    }
    Add(term);
    return true;
}

TooltipExplanationListItem& TooltipExplanationList::AddTo(const Engine::RectTransform& column,
                                                          const LinkInformation& term) {
    // The reference is to the row itself and not to its slot in _items, so it stays good when the
    // vector grows. Add relies on it to colour the title.
    TooltipExplanationListItem& row = *_items.emplace_back(Engine::Instantiate(ItemTemplate, &column.Owner()));
    row.Init(term.Icon, term.Title, term.Description);
    return row;
}

}  // namespace UI
