/*
 * Rolls collected items along a path of points to its end, where they wait to be used. `Init`
 * turns the points into stretches, `AddItem` puts a bubble at the start, `FixedUpdate` moves the
 * bubbles and marks one that has arrived in `ItemToCollect`, and `GetNextItem` takes one use from
 * it. `MovingItems` is in order of age, and the spacing between bubbles depends on that. `Init`
 * has to run before the first `AddItem`, which reads the first stretch.
 */
#include "ui/hud/collected_item_display.h"

#include "engine/assets/fields.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "gameplay/abilities/item_effects/update_item_effect_color.h"
#include "gameplay/items/collected_item_data.h"
#include "gameplay/items/pickup_item_data.h"
#include "ui/items/item_display.h"
#include "utils/extension_methods.h"

namespace UI {
namespace {

using Engine::Vec2;

constexpr float kRollSpeed = 6.0f;
constexpr float kSpinSpeed = 500.0f;
constexpr int kStartTilt = 90;

}  // namespace

FIELDS(CollectedItemUI) {
    FIELD(Image).Required();
    FIELD(Bubble).Required();
    FIELD(AmountLabel).Required();
}

void CollectedItemUI::Init(std::shared_ptr<Gameplay::CollectedItemData> data) {
    CollectedItem = std::move(data);
    // `GetNextItem` counts this number down and leaves the item's own `UseCount` as it is.
    Count = CollectedItem->UseCount;
    Bubble->Color = CollectedItem->ItemData->GetBubbleColor();
    ShowItemPicture(*Image, *CollectedItem->ItemData);
    Owner().GetOrAdd<Gameplay::UpdateItemEffectColor>().Init(CollectedItem->ItemData, Image, true);
}

void CollectedItemUI::Place(Vec2 position, float degrees) {
    _position = position;
    _rotation = degrees;
    // Puts the object in its place now instead of at the next frame.
    Update();
}

void CollectedItemUI::Roll(Vec2 offset, float degrees) {
    _lastOffset = offset;
    _lastTurn = degrees;
    _position += offset;
    _rotation += degrees;
}

void CollectedItemUI::Update() {
    // Drawing trails the physics by up to one step: at an interpolation of 0.25 the bubble appears
    // three quarters of its last offset behind `_position`, and at 1 exactly on it.
    const float lag = 1.0f - Engine::Time::PhysicsInterpolation();
    Owner().SetPosition(_position - _lastOffset * lag);
    // Only the picture turns: the shine and the count stay upright.
    Image->Owner().SetLocalRotation(_rotation - _lastTurn * lag);
    AmountLabel->SetText(Count > 1 ? std::to_string(Count) : "");
}

FIELDS(CollectedItemDisplay) {
    FIELD(ItemListParent).Required();
    FIELD(ItemTemplate).Required();
    FIELD(ItemRollPoints).Required();
}

void CollectedItemDisplay::Validate(Engine::Validation& check) const {
    // A single point would yield no stretch, and `AddItem` needs the first one.
    check.Require(ItemRollPoints.size() >= 2, "ItemRollPoints", "a path needs two points");
}

void CollectedItemDisplay::Init() {
    CleanUp();
    ResetItems();
    MovementRollVectors.clear();
    // Each stretch joins two neighbouring points, so four points give three. The positions are
    // read only here; points that move later have no effect until the next `Init`.
    for (std::size_t i = 1; i < ItemRollPoints.size(); ++i) {
        const Vec2 end = ItemRollPoints[i]->Position();
        MovementRollVectors.push_back({end.x, Engine::Normalized(end - ItemRollPoints[i - 1]->Position())});
    }
}

void CollectedItemDisplay::CleanUp() {
    MovingItems.clear();
    ItemToCollect = nullptr;
    _isItemInUse = false;
    Utils::ExtensionMethods::DestroyAllChildren(ItemListParent->Owner());
}

float CollectedItemDisplay::ItemLength() const {
    return ItemTemplate->Owner().Get<Engine::RectTransform>()->SizeDelta().x * ItemListParent->Owner().WorldScale().x;
}

void CollectedItemDisplay::AddItem(std::shared_ptr<Gameplay::CollectedItemData> item) {
    Engine::SceneObject& parent = ItemListParent->Owner();
    // The parent's pivot is at its left edge, so its width is the local x of its right edge. A
    // newest bubble beyond that has not yet entered.
    const bool isEntryTaken = !MovingItems.empty() && parent.InverseTransformPoint(MovingItems.back()->Position()).x >
                                                          std::floor(ItemListParent->Size().x);
    // Counts all the bubbles in the tube, not just those outside: with three of them, the new one
    // starts three lengths back.
    const float offset = isEntryTaken ? ItemLength() * static_cast<float>(MovingItems.size()) : 0.0f;

    const Engine::Ref<CollectedItemUI> bubble = MovingItems.emplace_back(Engine::Instantiate(ItemTemplate, &parent));
    bubble->Init(item);
    // Minus the direction of the first stretch leads backwards, away from the tube.
    bubble->Place(ItemRollPoints.front()->Position() - MovementRollVectors.at(0).NDirection * offset,
                  static_cast<float>(Engine::Random::Shared().Next(0, kStartTilt)));
    AllCollectedItems.push_back(std::move(item));
}

std::shared_ptr<Gameplay::CollectedItemData> CollectedItemDisplay::GetNextItem() {
    CollectedItemUI* bubble = ItemToCollect;
    if (!bubble) {
        return nullptr;
    }
    // An item with three uses keeps its bubble for two calls and loses it on the third.
    if (--bubble->Count <= 0) {
        // The list must let go of the bubble before it is destroyed, or `FixedUpdate` would still
        // visit it.
        std::erase_if(MovingItems, [bubble](const CollectedItemUI* other) { return other == bubble; });
        ItemToCollect = nullptr;
        Engine::Destroy(bubble->Owner());
    }
    // Keeps `HasItemsLeft` true after the last bubble has gone, until `RemoveCurrentItem`.
    _isItemInUse = true;
    return bubble->CollectedItem;
}

void CollectedItemDisplay::FixedUpdate() {
    const CollectedItemUI* ahead = nullptr;
    for (CollectedItemUI* bubble : MovingItems) {
        const Vec2 at = bubble->Position();
        // The path runs from right to left, so a bubble past the last point counts as arrived too.
        const bool hasArrived = at.x - ItemRollPoints.back()->Position().x < ItemLength() / 2.0f;
        if (hasArrived) {
            ItemToCollect = bubble;
        }
        // Older bubbles move first, so the gap is measured to where the one ahead stands after
        // this step.
        const bool rolls = !hasArrived && (!ahead || glm::distance(at, ahead->Position()) > ItemLength());
        const float seconds = rolls ? Engine::kPhysicsStep : 0.0f;
        // A resting bubble rolls by zero as well; otherwise its last offset would remain and
        // `Update` would go on drawing it off its position.
        bubble->Roll(DirectionAt(at.x) * kRollSpeed * seconds, kSpinSpeed * seconds);
        ahead = bubble;
    }
}

Vec2 CollectedItemDisplay::DirectionAt(float x) const {
    // Picks the first stretch that ends to the left of x. With ends at 5, 2 and -1, an x of 3 is
    // in the second, and an x of exactly 5 is already there too. Beyond the last end the direction
    // is zero.
    const auto stretch = std::ranges::find_if(MovementRollVectors, [x](const RollVector& v) { return v.EndX < x; });
    return stretch != MovementRollVectors.end() ? stretch->NDirection : Vec2{0.0f};
}

}  // namespace UI
