#pragma once

#include <memory>

#include "engine/core/color.h"
#include "engine/scene/component.h"
#include "engine/tasks/task.h"

namespace Engine {
class Image;
struct Material;
class SpriteRenderer;
}  // namespace Engine

namespace Gameplay {

class PickupItemData;

/// Gilds the picture of an upgraded item, and pulses an outline in the colour of each of its item effects in turn.
class UpdateItemEffectColor final : public Engine::Component {
    REFLECT(UpdateItemEffectColor, Engine::Component);

public:
    void Init(std::shared_ptr<PickupItemData> data, Engine::Ref<Engine::SpriteRenderer> spriteRenderer,
              bool showItemEffects);
    void Init(std::shared_ptr<PickupItemData> data, Engine::Ref<Engine::Image> image, bool showItemEffects);
    void ChangeItem(std::shared_ptr<PickupItemData> item);
    void ApplyColors();

private:
    void OnEnable() override { Restart(); }

    void Bind(std::shared_ptr<PickupItemData> data, bool showItemEffects);
    Engine::Material* FindMaterial() const;
    void Restart();
    Engine::Task CycleOutlines();
    Engine::Task Fade(float from, float to);

    Engine::Ref<Engine::SpriteRenderer> _spriteRenderer;
    Engine::Ref<Engine::Image> _image;
    std::shared_ptr<PickupItemData> _data;
    Engine::Color _currentOutlineColor;
    float _currentOutlineAlpha = 0.0f;
    bool _showItemEffects = false;
};

}  // namespace Gameplay
