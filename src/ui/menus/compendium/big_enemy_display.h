#pragma once

#include "engine/scene/component.h"

namespace Engine {
class Label;
}  // namespace Engine

namespace Gameplay {
class EnemySetting;
}  // namespace Gameplay

namespace UI {

class AnimatedCharacter;
class ExposedButton;
class ItemPropertyListDisplay;

/// An enemy's card. Once the player has beaten its shiny form, that stands beside it.
class BigEnemyDisplay final : public Engine::Component {
    REFLECT(BigEnemyDisplay, Engine::Component);

public:
    Engine::Ref<AnimatedCharacter> Image;
    Engine::Ref<AnimatedCharacter> ShinyImage;
    Engine::Ref<Engine::SceneObject> ShinyImageParent;
    Engine::Ref<Engine::SceneObject> NormalImageParent;
    Engine::Ref<Engine::Label> NameLabel;
    Engine::Ref<Engine::Label> DescriptionLabel;
    Engine::Ref<ItemPropertyListDisplay> EffectList;
    Engine::Ref<ExposedButton> ShowDetailsButton;
    Engine::Vec2 PictureFrame{0.0f};  ///< Larger enemies shrink to fit it.
    const Gameplay::EnemySetting* Enemy = nullptr;

    void Init(const Gameplay::EnemySetting* enemy);

private:
    void Update() override;
};

}  // namespace UI
