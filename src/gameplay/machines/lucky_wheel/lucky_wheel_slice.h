#pragma once

#include "engine/core/color.h"
#include "engine/core/random.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer_handler.h"
#include "gameplay/items/item_types.h"
#include "gameplay/map/gambling_settings.h"

namespace Engine {
class SpriteRenderer;
}

namespace Gameplay {

class LuckyWheelSlice final : public Engine::Component, public Engine::PointerHandler {
    REFLECT(LuckyWheelSlice, Engine::Component);

    Engine::Ref<Engine::SpriteRenderer> Renderer;
    Engine::Ref<Engine::SpriteRenderer> BackgroundOverlay;
    Engine::Color NormalOverlayColor;
    Engine::Color HighlightOverlayColor;
    Engine::Ref<Engine::SceneObject> CheckPoint;  ///< Its distance to a pointer decides the winner.
    float PictureSize = 1.0f;                     ///< Of the longer side, in world units.

    bool IsHighlighted = false;
    std::shared_ptr<PickupItemData> RewardItem;

    /// Draws the item, then its picture. A reward that draws no item leaves the slice empty.
    void Init(const LuckyWheelSliceSetting& slice, Engine::Random& random);

    void OnPointerEnter(const Engine::PointerEvent& event) override;
    void OnPointerExit(const Engine::PointerEvent& event) override;

private:
    void Update() override;
    void OnDisable() override { OnPointerExit({}); }

    bool _isHovered = false;
};

/// Clicks as it knocks a pointer aside.
class LuckyWheelPeg final : public Engine::Component {
    REFLECT(LuckyWheelPeg, Engine::Component);

    void OnCollisionEnter(const Engine::Collision& collision) override;

private:
    double _lastSoundTime = 0.0;
};

}  // namespace Gameplay
