/*
 * Fills a card with a fighter's name and description and the image of its perk, which must be set
 * because Init reads through it.
 */
#include "ui/menus/compendium/big_fighter_display.h"

#include "engine/assets/fields.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "gameplay/fighters/fighter_setting.h"
#include "gameplay/items/pickup_item_setting.h"

namespace UI {

FIELDS(BigFighterDisplay) {
    FIELD(Image).Required();
    FIELD(NameLabel).Required();
    FIELD(DescriptionLabel).Required();
}

void BigFighterDisplay::Init(const Gameplay::FighterSetting& fighter) const {
    constexpr float kPictureScale = 0.7f;
    NameLabel->SetText(fighter.Name.ToString());
    DescriptionLabel->SetText(fighter.Description.ToString());
    Image->SetSprite(fighter.FighterPerk->Image);
    Image->PreserveAspect = true;
    // The native size depends on the sprite, so this follows SetSprite; a width of 400 then
    // appears as 280.
    Image->SetNativeSize();
    Image->Owner().SetLocalScale(Engine::Vec2(kPictureScale));
}

}  // namespace UI
