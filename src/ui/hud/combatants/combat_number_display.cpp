/*
 * Spawns the floating numbers and pictures of a fight and animates them. `CombatNumberDisplay`
 * chooses the colour, sign and emphasis, takes an object from the pool through `SpawnAt`, and
 * leaves the rest to that object's `Init`. From there tweens and a timed removal run on their own,
 * so the display keeps no track of what it has spawned. A number may have been used before, so its
 * `Init` has to reset whatever an earlier animation changed.
 */
#include "ui/hud/combatants/combat_number_display.h"

#include "engine/assets/fields.h"
#include "engine/core/random.h"
#include "engine/scene/object_pool.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "gameplay/run/game.h"
#include "gameplay/settings/currency_setting.h"
#include "utils/extension_methods.h"

namespace UI {
namespace {

namespace Tweens = Engine::Tweens;

constexpr float kJumpHeight = 3.0f;
constexpr float kJumpDrop = 2.0f;
constexpr float kJumpScatter = 1.0f;
constexpr float kCriticalPunch = 1.0f;
constexpr float kShrinkFromScale = 3.0f;
constexpr float kGrowToScale = 2.0f;

template <class T>
T& SpawnAt(const Engine::Ref<T>& original, Engine::SceneObject* parent, Engine::Vec2 position) {
    T& spawned = *Engine::ObjectPool::Spawn(original, parent);
    // The position has to be set before `Init`, because `Jump` takes it as the start of its arc.
    spawned.Owner().SetPosition(position);
    return spawned;
}

}  // namespace

FIELDS(CombatNumber) {
    FIELD(FadeTime);
    FIELD(Icon).Required();
    FIELD(Text).Required();
}

void CombatNumber::Init(double number, Engine::Color color, float scale, bool showSign) {
    // Tweens left from an earlier use would go on writing to the same colour, position and scale.
    Tweens::Kill(Owner());
    // Zero gets no plus sign, even with `showSign`.
    Text->SetText((showSign && number > 0.0 ? "+" : "") + Utils::ExtensionMethods::ToCompactNumberString(number));
    Text->Color = color;
    // White also brings back the opacity that an earlier fade took away.
    Icon->Color = Engine::kWhite;
    Icon->Owner().SetActive(false);
    for (float* alpha : {&Text->Color.A, &Icon->Color.A}) {
        // The first half is fully visible: with a `FadeTime` of 1, the fade waits 0.5 and then
        // takes 0.5.
        Tweens::Field(Owner(), *alpha, 0.0f, FadeTime / 2.0f).SetDelay(FadeTime / 2.0f);
    }
    Jump();
    // An earlier punch may have been cut off midway, so the new one must start from the plain
    // size.
    Owner().SetLocalScale(Engine::Vec2(1.0f));
    Tweens::PunchScale(Owner(), Engine::Vec2(scale), FadeTime, 0, 0.0f);
    // Only this delay is multiplied by the game speed: a `FadeTime` of 1 at speed 2 gives a delay
    // of 2, while the tweens still get 1.
    Engine::ObjectPool::Despawn(&Owner(), FadeTime * Gameplay::Game::CalculateGameSpeed());
}

void CombatNumber::Init(double number, Engine::Color color, const Engine::Sprite* sprite, float scale, bool showSign) {
    // Has to come first, since it hides the icon that the lines below fill and show.
    Init(number, color, scale, showSign);
    Icon->SetSprite(sprite);
    Icon->Owner().SetActive(true);
}

void CombatNumber::Jump() {
    const Engine::Vec2 start = Owner().Position();
    const Engine::Vec2 travel(Engine::Random::Shared().Range(-kJumpScatter, kJumpScatter), -kJumpDrop);
    const auto fly = [this, start, travel](float t) {
        // The last term is a parabola that is 0 at both ends and reaches `kJumpHeight` at t = 0.5.
        // There the number is 3 - 1 = 2 above its start, and at t = 1 it ends 2 below.
        Owner().SetPosition(start + travel * t + Engine::Vec2(0.0f, kJumpHeight * 4.0f * t * (1.0f - t)));
    };
    // The parabola already shapes the motion, so another easing would distort it.
    Tweens::Run(Owner(), FadeTime, fly).SetEase(Engine::EEase::Linear);
}

FIELDS(CombatSprite) {
    FIELD(Sprite).Required();
}

void CombatSprite::Init(const Engine::Sprite* sprite, float width, float height, float duration, bool scaleDown) {
    Sprite->SetSprite(sprite);
    Sprite->Transform().SetSize({width, height});
    if (scaleDown) {
        Owner().SetLocalScale(Engine::Vec2(kShrinkFromScale));
    }
    // Goes from 3 to 1 with `scaleDown`; otherwise from the scale that the object already has to
    // 2.
    Tweens::Scale(Owner(), scaleDown ? 1.0f : kGrowToScale, duration);
    // The quadratic start keeps the picture visible for longer: halfway through, only a quarter of
    // its opacity is gone.
    Tweens::Field(*Sprite, Sprite->Color.A, 0.0f, duration).SetEase(Engine::EEase::InQuad);
    Engine::DestroyAfter(&Owner(), duration);
}

FIELDS(CombatNumberDisplay) {
    FIELD(NumberTemplate).Required();
    FIELD(SpriteTemplate).Required();
    FIELD(DamageColor);
    FIELD(CritDamageColor);
    FIELD(HealingColor);
    FIELD(BlockColor);
    FIELD(CriticalHealingColor);
}

void CombatNumberDisplay::Show(Engine::Vec2 position, double number, ENumberType type) const {
    const bool isCritical = type == ENumberType::CriticalDamage || type == ENumberType::CriticalHealing;
    SpawnAt(NumberTemplate, _parent, position).Init(number, GetColor(type), isCritical ? kCriticalPunch : 0.0f, false);
}

void CombatNumberDisplay::ShowCurrency(Engine::Vec2 position, const Gameplay::CurrencySetting* currency,
                                       double amount) const {
    // An amount of zero takes the ordinary text colour.
    const Engine::Color color = amount < 0.0 ? currency->NegativeTextColor : currency->TextColor;
    SpawnAt(NumberTemplate, _parent, position).Init(amount, color, currency->Icon, 0.0f, true);
}

void CombatNumberDisplay::Show(Engine::Vec2 position, const Engine::Sprite* sprite, Engine::Color color, float width,
                               float height, float duration, bool scaleDown) const {
    CombatSprite& flash = SpawnAt(SpriteTemplate, _parent, position);
    // Set before `Init`, whose fade works on the alpha of this colour; a later write would
    // overwrite the fade.
    flash.Sprite->Color = color;
    flash.Init(sprite, width, height, duration, scaleDown);
}

Engine::Color CombatNumberDisplay::GetColor(ENumberType type) const {
    switch (type) {
        case ENumberType::Damage:
            return DamageColor;
        case ENumberType::Healing:
            return HealingColor;
        case ENumberType::Block:
            return BlockColor;
        case ENumberType::CriticalDamage:
            return CritDamageColor;
        case ENumberType::CriticalHealing:
            return CriticalHealingColor;
        default:
            // Covers `None` and any number outside the enumeration.
            return Engine::kWhite;
    }
}

}  // namespace UI
