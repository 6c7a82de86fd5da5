#include "ui/popups/tooltip_explanation_list.h"

#include <algorithm>

#include "engine/assets/fields.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/rect_transform.h"
#include "gameplay/abilities/item_effects/item_effect_setting.h"
#include "gameplay/abilities/status_effects/status_effect_setting.h"
#include "gameplay/enemies/enemy_setting.h"
#include "gameplay/items/item_material_setting.h"
#include "gameplay/items/pickup_item_data.h"
#include "gameplay/items/pickup_item_setting.h"
#include "gameplay/pets/pet_setting.h"
#include "gameplay/settings/game_configuration.h"
#include "gameplay/settings/stat_setting.h"
#include "gameplay/text/text_links.h"
#include "platforms/runtime.h"
#include "utils/extension_methods.h"
#include "utils/loca_helper.h"

namespace UI {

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
    if (&label == _label.Get()) {
        StartTask(RefillNextFrame());
    }
}

Engine::Task TooltipExplanationList::RefillNextFrame() {
    co_await Engine::NextFrame();
    if (_enemy) {
        FillTooltipListForEnemy();
    } else {
        FillTooltipListForItem();
    }
}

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
    SecondList->Owner().SetActive(std::ssize(_items) > ItemsPerList);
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
    AddTo(*SecondList, {_enemy->DefaultSprite, _enemy->Name.ToString(), _enemy->Description.ToString()});
    AddLinks();
    for (const Gameplay::EnemyAttack& attack : _enemy->Attacks) {
        for (const Gameplay::EnemyAbility& entry : attack.EnemyAbilities) {
            AddInflictions(entry.Ability);
        }
    }
}

void TooltipExplanationList::Clear() {
    Utils::ExtensionMethods::DestroyAllChildren(FirstList->Owner());
    Utils::ExtensionMethods::DestroyAllChildren(SecondList->Owner());
    _items.clear();
}

void TooltipExplanationList::AddItemData(const Gameplay::PickupItemData& item) {
    const Gameplay::GameConfiguration& configuration = *Platforms::Runtime::Configuration;
    const Gameplay::PickupItemSetting& setting = *item.Setting;
    const bool isCombatItem = setting.Type == Gameplay::EPickupItemType::Combat;
    if (item.Material && setting.IsCollectableItem()) {
        Add({item.Material->Image, item.Material->Name.ToString(), item.Material->Description.ToString()});
    }
    if (setting.HasProperty(Gameplay::EItemProperty::Ethereal)) {
        AddProperty(configuration.EtherealSprite, "Ethereal");
    }
    if (setting.HasProperty(Gameplay::EItemProperty::Lucky)) {
        AddProperty(configuration.LuckySprite, "Lucky");
    }
    if (setting.IsPerk() && setting.IsStackable) {
        AddProperty(configuration.StackableSprite, "Stackable");
    }
    if (isCombatItem && item.CanBeUpgraded()) {
        AddProperty(configuration.UpgradeableSprite, "Upgradeable");
    }
    if (isCombatItem && item.HasBeenTransmuted()) {
        AddProperty(configuration.TransmutedSprite, "Transmuted");
    }
    if (setting.GetCooldown() > 0) {
        AddProperty(configuration.CooldownSprite, "Cooldown", setting.GetCooldown());
    }
    for (const std::shared_ptr<Gameplay::ItemEffectData>& effect : item.ActiveEffects) {
        Add({effect->Setting->Icon, effect->Setting->Name.ToString(), effect->Setting->Description.ToString()});
    }
}

void TooltipExplanationList::AddProperty(const Engine::Sprite* icon, const std::string& name, int number) {
    const std::string term = "Game/ItemProperties/" + name;
    Add({icon, Utils::LocaHelper::GetTranslation(term + "/Name"),
         Utils::LocaHelper::GetTranslation(term + "/Description",
                                           {{"Number", Utils::ExtensionMethods::ToCompactNumberString(number)}})});
}

void TooltipExplanationList::AddLinks() {
    if (!_label) {
        return;
    }
    for (const Engine::TextLink& link : std::vector(_label->Links())) {
        if (const std::optional<Gameplay::LinkInformation> term = Gameplay::TextLinks::GetLinkInformation(link.Id)) {
            AddOnce({term->Icon, term->Title, term->Description, term->Color});
        }
    }
}

void TooltipExplanationList::AddRelated(const Gameplay::PickupItemSetting& item) {
    for (const Gameplay::StatSetting* stat : item.RelatedStats) {
        Add({stat->Icon, stat->Name.ToString(), stat->Description.ToString(), stat->TextColor});
    }
    for (const Gameplay::ItemMaterialSetting* material : item.RelatedMaterials) {
        Add({material->Image, material->Name.ToString(), material->Description.ToString(), material->TextColor});
    }
    for (const Gameplay::PickupItemSetting* other : item.RelatedItems) {
        Add(RowOf(*other));
    }
    for (const Gameplay::PetSetting* pet : item.RelatedPets) {
        Add({pet->DefaultSkin->DefaultSprite, pet->GetName(), pet->GetDescription(), pet->TextColor});
    }
    for (const Gameplay::StatusEffectSetting* effect : item.RelatedStatusEffects) {
        Add({effect->Icon, effect->Name.ToString(), effect->GetDescription(), effect->TextColor});
    }
}

void TooltipExplanationList::AddInflictions(const Gameplay::Ability& ability) {
    if (const auto* item = ability.AddItem.Item; ability.AddItem.Enabled && item && AddOnce(RowOf(*item))) {
        AddItemData(*item->GenerateData());
    }
    if (const auto* effect = ability.ApplyStatusEffect.StatusEffect; ability.ApplyStatusEffect.Enabled && effect) {
        AddOnce({effect->Icon, effect->Name.ToString(), effect->GetDescription(), effect->TextColor});
    }
    if (const auto* effect = ability.ApplyEffect.Effect; ability.ApplyEffect.Enabled && effect) {
        AddOnce({effect->Icon, effect->Name.ToString(), effect->Description.ToString(), effect->TextColor});
    }
}

TooltipExplanationList::Row TooltipExplanationList::RowOf(const Gameplay::PickupItemSetting& item) {
    return {item.GetImage(), item.GetName(), item.GetDescription(), item.GetTextColor()};
}

void TooltipExplanationList::Add(Row row) {
    AddTo(std::ssize(_items) < ItemsPerList ? *FirstList : *SecondList, std::move(row));
}

bool TooltipExplanationList::AddOnce(Row row) {
    if (std::ranges::any_of(_items, [&row](const auto& other) { return other->TitleText == row.Title; })) {
        return false;
    }
    Add(std::move(row));
    return true;
}

void TooltipExplanationList::AddTo(const Engine::RectTransform& column, Row row) {
    const Engine::Ref<TooltipExplanationListItem> item = Engine::Instantiate(ItemTemplate, &column.Owner());
    item->Init(row.Icon, std::move(row.Title), std::move(row.Description));
    if (row.TitleColor) {
        item->SetTitleColor(*row.TitleColor);
    }
    _items.push_back(item);
}

}  // namespace UI
