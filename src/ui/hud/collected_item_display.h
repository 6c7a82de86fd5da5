#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"

namespace Engine {
class Image;
class Label;
class RectTransform;
}  // namespace Engine

namespace Gameplay {
class CollectedItemData;
}

namespace UI {

/// The bubble in which a collected item rolls. It moves in physics steps, and is drawn between them.
class CollectedItemUI final : public Engine::Component {
    REFLECT(CollectedItemUI, Engine::Component);

    Engine::Ref<Engine::Image> Image;
    Engine::Ref<Engine::Image> Bubble;
    Engine::Ref<Engine::Label> AmountLabel;
    std::shared_ptr<Gameplay::CollectedItemData> CollectedItem;
    int Count = 0;  ///< The uses that are left.

    void Init(std::shared_ptr<Gameplay::CollectedItemData> data);
    Engine::Vec2 Position() const { return _position; }
    void Place(Engine::Vec2 position, float degrees);
    /// Its motion in this step, also when that is none.
    void Roll(Engine::Vec2 offset, float degrees);

private:
    void Update() override;

    Engine::Vec2 _position{0.0f};
    float _rotation = 0.0f;
    Engine::Vec2 _lastOffset{0.0f};
    float _lastTurn = 0.0f;
};

/// One stretch of the tube.
struct RollVector {
    float EndX = 0.0f;
    Engine::Vec2 NDirection{0.0f};
};

/// The tube along which collected items roll to be used: the queue between the machine and the player's turn.
class CollectedItemDisplay final : public Engine::Component {
    REFLECT(CollectedItemDisplay, Engine::Component);

    Engine::Ref<Engine::RectTransform> ItemListParent;  ///< Pivoted at its left edge.
    Engine::Ref<CollectedItemUI> ItemTemplate;
    std::vector<Engine::Ref<Engine::SceneObject>> ItemRollPoints;  ///< From right to left.

    std::vector<Engine::Ref<CollectedItemUI>> MovingItems;  ///< The oldest first.
    std::vector<RollVector> MovementRollVectors;
    Engine::Ref<CollectedItemUI> ItemToCollect;
    std::vector<std::shared_ptr<Gameplay::CollectedItemData>> AllCollectedItems;  ///< Those of the last grab.

    void Init();
    void CleanUp();
    void ResetItems() { AllCollectedItems.clear(); }
    void AddItem(std::shared_ptr<Gameplay::CollectedItemData> item);
    /// One use of the item that waits at the end of the tube, which lasts until `RemoveCurrentItem`; null when none
    /// does.
    std::shared_ptr<Gameplay::CollectedItemData> GetNextItem();
    void RemoveCurrentItem() { _isItemInUse = false; }
    bool HasItemsLeft() const { return _isItemInUse || !MovingItems.empty(); }

    void Validate(Engine::Validation& check) const;

private:
    void FixedUpdate() override;

    /// In world units.
    float ItemLength() const;
    Engine::Vec2 DirectionAt(float x) const;

    bool _isItemInUse = false;
};

}  // namespace UI
