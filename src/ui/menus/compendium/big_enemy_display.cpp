/*
 * Shows an enemy's name, description, inflictions and picture, with the shiny picture beside it
 * once unlocked. Init needs a non-null enemy and remembers it; Update passes it to the details
 * popup when the button is clicked.
 */
#include "ui/menus/compendium/big_enemy_display.h"

#include "engine/assets/fields.h"
#include "engine/render/drawable.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "gameplay/enemies/enemy_setting.h"
#include "platforms/persistency/persistent_progress.h"
#include "platforms/runtime.h"
#include "ui/items/item_property_list_display.h"
#include "ui/popups/item_detail_popup.h"
#include "ui/popups/shared_popups.h"
#include "ui/view/animated_character.h"
#include "ui/widgets/exposed_button.h"

namespace UI {
namespace {

constexpr float kPairTilt = 10.0f;

}  // namespace

FIELDS(BigEnemyDisplay) {
    FIELD(Image).Required();
    FIELD(ShinyImage).Required();
    FIELD(ShinyImageParent).Required();
    FIELD(NormalImageParent).Required();
    FIELD(NameLabel).Required();
    FIELD(DescriptionLabel).Required();
    FIELD(EffectList).Required();
    FIELD(ShowDetailsButton).Required();
    FIELD(PictureFrame).Required();
}

void BigEnemyDisplay::Init(const Gameplay::EnemySetting* enemy) {
    Enemy = enemy;
    NameLabel->SetText(enemy->Name.ToString());
    DescriptionLabel->SetText(enemy->Description.ToString());
    EffectList->Init(*enemy);

    const bool hasShiny = Platforms::Runtime::Progress->ProgressData.IsShinyUnlocked(enemy);
    // The tighter side sets one scale for both axes, and the cap of 1 keeps small enemies from
    // being enlarged. A frame of 300 by 200 and a sprite of 400 by 400 give 0.75 and 0.5, so the
    // scale is 0.5.
    const Engine::Vec2 room = PictureFrame / enemy->DefaultSprite->PixelSize();
    const Engine::Vec2 scale(std::min({1.0f, room.x, room.y}));
    // A pair leans in opposite directions; a lone picture is set upright again, as the card may
    // have shown a pair before.
    NormalImageParent->SetLocalRotation(hasShiny ? kPairTilt : 0.0f);
    NormalImageParent->SetLocalScale(scale);
    ShinyImageParent->SetLocalRotation(hasShiny ? -kPairTilt : 0.0f);
    ShinyImageParent->SetLocalScale(scale);
    ShinyImageParent->SetActive(hasShiny);
    Image->Init(enemy, false);
    if (hasShiny) {
        ShinyImage->Init(enemy, true);
    }
}

void BigEnemyDisplay::Update() {
    const bool isCovered = AreItemDetailsShown();
    for (const AnimatedCharacter* picture : {Image, ShinyImage}) {
        // Only the drawing is switched off, which leaves the active state of the shiny picture to
        // Init.
        picture->Owner().Get<Engine::Drawable>()->SetEnabled(!isCovered);
    }
    if (ShowDetailsButton->Clicked() && !isCovered) {
        Platforms::Runtime::Instance->ItemDetails->Init(Enemy, DescriptionLabel);
    }
}

}  // namespace UI
