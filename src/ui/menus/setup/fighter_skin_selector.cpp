/*
 * Shows a fighter in one of its skins and lets the player swap the skin through a popup. Init
 * stores the fighter and skin and draws them. A click starts WaitForSkinSelection, which waits for
 * the popup, takes over the choice, raises OnSkinChanged and draws again.
 */
#include "ui/menus/setup/fighter_skin_selector.h"

#include "engine/assets/fields.h"
#include "engine/render/drawable.h"
#include "engine/ui/event_system.h"
#include "gameplay/fighters/fighter_setting.h"
#include "gameplay/fighters/skin_setting.h"
#include "gameplay/items/pickup_item_data.h"
#include "gameplay/items/pickup_item_setting.h"
#include "gameplay/settings/game_configuration.h"
#include "platforms/runtime.h"
#include "platforms/settings/platform_settings.h"
#include "ui/menus/paws/item_selection_popup.h"
#include "ui/view/animated_character.h"
#include "ui/widgets/exposed_button.h"
#include "ui/widgets/navigation_layer.h"

namespace UI {
namespace {

using Platforms::Runtime;

Gameplay::ItemList UnlockedSkinItemsOf(const Gameplay::FighterSetting* fighter) {
    Gameplay::ItemList items;
    for (const Gameplay::PickupItemSetting* item : Runtime::Configuration->Items) {
        // The item and the skin it carries are locked separately, and either lock keeps it out of
        // the popup.
        const bool isLocked = item->IsLocked() || (item->Skin && item->Skin->IsLocked());
        if (item->Type == Gameplay::EPickupItemType::Skin && item->Fighter == fighter && !isLocked) {
            items.push_back(item->GenerateData());
        }
    }
    return items;
}

}  // namespace

FIELDS(FighterSkinSelector) {
    FIELD(FighterDisplay).Required();
    FIELD(SkinSelectionButton).Required();
    FIELD(SkinSelectionPopup).Required();
}

void FighterSkinSelector::Init(const Gameplay::FighterSetting* fighter, const Gameplay::SkinSetting* skin) {
    _fighter = fighter;
    _selectedSkin = skin ? skin : fighter->DefaultSkin;
    // Counts locked skins too: a fighter with two skins gets the button even if one is locked, a
    // fighter with one does not.
    SkinSelectionButton->Owner().SetActive(
        std::ranges::count(Runtime::Configuration->Skins, fighter, &Gameplay::SkinSetting::Fighter) > 1);
    Portray();
}

void FighterSkinSelector::ShowSprite(bool show) const {
    // The popup's state is read only at this moment, so callers must call again once it opens or
    // closes.
    FighterDisplay->Owner().Get<Engine::Drawable>()->SetEnabled(show && !SkinSelectionPopup->IsShown());
}

Engine::Task FighterSkinSelector::WaitForSkinSelection() {
    co_await SkinSelectionPopup->Show(UnlockedSkinItemsOf(_fighter));
    if (NavigationLayer::IsFocusInUse()) {
        Engine::EventSystem::SetSelected(&Owner());
    }
    const std::shared_ptr<Gameplay::PickupItemData> chosen = SkinSelectionPopup->GetSelectedItem();
    // Without a usable choice, or if the popup reports that it was closed, the previous skin
    // stays.
    if (chosen && chosen->Setting->Skin && !SkinSelectionPopup->HasBeenClosed) {
        _selectedSkin = chosen->Setting->Skin;
    }
    // Raised after the skin is stored, so listeners already get the new one from GetSelectedSkin.
    OnSkinChanged.Raise();
    Portray();
}

void FighterSkinSelector::OnEnable() {
    Platforms::PlatformSettings::OnLanguageChange.Subscribe(this, &FighterSkinSelector::Portray);
}

void FighterSkinSelector::OnDisable() {
    Platforms::PlatformSettings::OnLanguageChange.Unsubscribe(this);
}

void FighterSkinSelector::Update() {
    // The second check prevents another task from starting while the popup is open.
    if (SkinSelectionButton->Clicked() && !SkinSelectionPopup->IsShown()) {
        StartTask(WaitForSkinSelection());
    }
}

void FighterSkinSelector::Portray() const {
    // A language change can arrive before Init has set a fighter.
    if (_fighter) {
        FighterDisplay->Init(_fighter, _selectedSkin);
    }
}

}  // namespace UI
