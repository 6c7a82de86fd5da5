/*
 * A reward lying as a physical object in a box. Spawn creates it as a child of the box's owner and
 * Init ties it to its data, picture and tooltip. From then on Update brings it to the front while
 * a similar item is highlighted, the pointer events show and hide the tooltip, and FixedUpdate
 * removes it once the box component is gone.
 */
#include "gameplay/machines/claw_machine/physical_reward_item.h"

#include "engine/assets/fields.h"
#include "engine/core/random.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "gameplay/abilities/item_effects/update_item_effect_color.h"
#include "gameplay/items/item_material_setting.h"
#include "gameplay/items/pickup_item_data.h"
#include "gameplay/machines/pachinko/pachinko_machine.h"
#include "gameplay/run/game.h"
#include "gameplay/run/tool_tip.h"
#include "platforms/runtime.h"
#include "ui/hud/overviews/item_overlay_display.h"
#include "ui/items/item_display.h"

namespace Gameplay {

// Init and Update use Sprite and Canvas without testing them, so they have to be assigned.
FIELDS(PhysicalRewardItem) {
    FIELD(Sprite).Required();
    FIELD(MainCollider).Required();
    FIELD(Canvas).Required();
}

Engine::Ref<PhysicalRewardItem> PhysicalRewardItem::Spawn(const Engine::Ref<PhysicalRewardItem>& original,
                                                          Engine::Component& box, Engine::Vec2 position,
                                                          std::shared_ptr<PickupItemData> data) {
    constexpr float kScatter = 0.1f;
    // The small random shift, at most 0.1 units, keeps rewards spawned at one position from lying
    // exactly on top of each other.
    const Engine::Vec2 place = position + Engine::Random::Shared().InsideUnitCircle() * kScatter;
    const Engine::Ref<PhysicalRewardItem> item = Engine::Instantiate(original, place, 0.0f, &box.Owner());
    item->Init(Platforms::Runtime::Instance->MouseToolTip, &box, std::move(data));
    return item;
}

void PhysicalRewardItem::Init(Engine::Ref<ToolTip> tooltip, Engine::Ref<Engine::Component> parent,
                              std::shared_ptr<PickupItemData> data) {
    _tooltip = tooltip;
    _parent = parent;
    PhysicsBody = Owner().Get<Engine::Body>();
    Data = std::move(data);
    // The material decides the layer; without one the object keeps the layer it was created with.
    if (Data->Material) {
        Owner().SetLayer(Data->Material->Layer);
    }
    UI::ShowItemPicture(*Sprite, *Data);
    _colorUpdater = &Owner().GetOrAdd<UpdateItemEffectColor>();
    _colorUpdater->Init(Data, Sprite, true);
    // Called once by hand so that the sorting is right from the start.
    Update();
}

void PhysicalRewardItem::FixedUpdate() {
    if (!_parent) {
        Engine::Destroy(Owner());
    }
}

// Highlighting needs an active pachinko machine as well as a similar highlighted item. When either
// is missing, the canvas falls back to its normal layer, so no separate reset is needed.
void PhysicalRewardItem::Update() {
    const PachinkoMachine* pachinko = Game::Instance ? Game::Instance->PachinkoMachine.Get() : nullptr;
    const auto& highlighted = UI::ItemOverlayDisplay::HighlightedItem;
    const bool isHighlighted =
        Data && pachinko && pachinko->IsActive() && highlighted && highlighted->IsSimilarTo(*Data);
    Canvas->SortingLayer = isHighlighted ? "DungeonUI" : "Items";
    Canvas->SortingOrder = isHighlighted ? 1 : 0;
}

void PhysicalRewardItem::OnPointerEnter(const Engine::PointerEvent& /*event*/) {
    if (Data && _tooltip) {
        // Set only when the tooltip is really shown, as OnPointerExit relies on it.
        _isHovered = true;
        _tooltip->Show(*Data);
    }
}

void PhysicalRewardItem::OnPointerExit(const Engine::PointerEvent& /*event*/) {
    // The flag is cleared in the same step, so a tooltip is hidden once, and only if this item
    // showed one.
    if (std::exchange(_isHovered, false) && _tooltip) {
        _tooltip->Hide();
    }
}

}  // namespace Gameplay
