#pragma once

#include "engine/core/color.h"
#include "engine/scene/component.h"

namespace Engine {
class Image;
class Label;
class Sprite;
}  // namespace Engine

namespace Gameplay {
class CurrencySetting;
}

namespace UI {

enum class ENumberType { None = 0, Damage = 1, Healing = 2, Block = 3, CriticalDamage = 4, CriticalHealing = 5 };

/// A number that jumps out of a combatant, fades, and goes back to the pool.
class CombatNumber final : public Engine::Component {
    REFLECT(CombatNumber, Engine::Component);

public:
    float FadeTime = 1.0f;
    Engine::Ref<Engine::Image> Icon;
    Engine::Ref<Engine::Label> Text;

    /// It swells by `scale` on its way; 0 keeps its size.
    void Init(double number, Engine::Color color, float scale, bool showSign);
    void Init(double number, Engine::Color color, const Engine::Sprite* sprite, float scale, bool showSign);

private:
    void Jump();
};

/// A picture that flashes up and is gone.
class CombatSprite final : public Engine::Component {
    REFLECT(CombatSprite, Engine::Component);

public:
    Engine::Ref<Engine::Image> Sprite;

    /// It fades while it shrinks to its size with `scaleDown`, or else while it grows from it.
    void Init(const Engine::Sprite* sprite, float width, float height, float duration, bool scaleDown);
};

/// Shows the floating numbers and pictures of a fight. Positions are in the world, sizes in reference pixels.
class CombatNumberDisplay final : public Engine::Component {
    REFLECT(CombatNumberDisplay, Engine::Component);

public:
    Engine::Ref<CombatNumber> NumberTemplate;
    Engine::Ref<CombatSprite> SpriteTemplate;
    Engine::Color DamageColor;
    Engine::Color CritDamageColor;
    Engine::Color HealingColor;
    Engine::Color BlockColor;
    Engine::Color CriticalHealingColor;

    void Init(Engine::Ref<Engine::SceneObject> parent) { _parent = parent; }
    void Show(Engine::Vec2 position, double number, ENumberType type) const;
    void ShowCurrency(Engine::Vec2 position, const Gameplay::CurrencySetting* currency, double amount) const;
    void Show(Engine::Vec2 position, const Engine::Sprite* sprite, Engine::Color color, float width, float height,
              float duration, bool scaleDown) const;

private:
    Engine::Color GetColor(ENumberType type) const;

    Engine::Ref<Engine::SceneObject> _parent;
};

}  // namespace UI
