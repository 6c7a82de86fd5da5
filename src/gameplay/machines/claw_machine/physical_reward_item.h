#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "engine/ui/pointer_handler.h"

namespace Engine {
class Body;
class Canvas;
class Collider;
class Image;
}  // namespace Engine

namespace Gameplay {

class PickupItemData;
class ToolTip;
class UpdateItemEffectColor;

/// A prize that tumbles out of a machine, and explains itself under the pointer.
class PhysicalRewardItem : public Engine::Component, public Engine::PointerHandler {
    REFLECT(PhysicalRewardItem, Engine::Component);

    Engine::Ref<Engine::Image> Sprite;
    Engine::Ref<Engine::Collider> MainCollider;
    Engine::Ref<Engine::Canvas> Canvas;
    Engine::Ref<Engine::Body> PhysicsBody;
    std::shared_ptr<PickupItemData> Data;

    /// A copy of `original` below `box`, a little off `position` so that a stream of prizes does not stack up.
    static Engine::Ref<PhysicalRewardItem> Spawn(const Engine::Ref<PhysicalRewardItem>& original,
                                                 Engine::Component& box, Engine::Vec2 position,
                                                 std::shared_ptr<PickupItemData> data);
    /// The item goes when `parent` does.
    void Init(Engine::Ref<ToolTip> tooltip, Engine::Ref<Engine::Component> parent,
              std::shared_ptr<PickupItemData> data);

    void OnPointerEnter(const Engine::PointerEvent& event) override;
    void OnPointerExit(const Engine::PointerEvent& event) override;

private:
    void FixedUpdate() override;
    void Update() override;
    /// A coin can vanish from under the pointer.
    void OnDisable() override { OnPointerExit({}); }

    Engine::Ref<Engine::Component> _parent;
    Engine::Ref<ToolTip> _tooltip;
    bool _isHovered = false;
    Engine::Ref<UpdateItemEffectColor> _colorUpdater;
};

}  // namespace Gameplay
