/*
 * Gives a combatant its presence on the stage and keeps it in step with the fight. Init has to run
 * first, because the frame update uses the picture, background, shadow and bar it creates without
 * checking them. Each frame then moves the bar along and derives all opacities from two sources,
 * the dungeon's highlight and the fade in the picture's material. Death and vanishing share one
 * flag, which also hides the background animation.
 */
#include "gameplay/combatants/combatant.h"

#include <utility>

#include "engine/assets/fields.h"
#include "engine/core/time.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "gameplay/combatants/character_animator.h"
#include "gameplay/combatants/stage_figure.h"
#include "gameplay/rooms/dungeon.h"
#include "gameplay/run/game.h"
#include "ui/hud/combatants/combat_number_display.h"
#include "ui/hud/combatants/health_bar.h"
#include "ui/hud/overviews/combat_overview_display.h"

namespace Gameplay {
namespace {

constexpr float kDimmedPictureAlpha = 0.6f;
constexpr float kDimmedHudAlpha = 0.1f;

}  // namespace

FIELDS(Combatant) {}

void Combatant::Init(Engine::Ref<Gameplay::Dungeon> dungeon, std::shared_ptr<CombatantData> data,
                     const Engine::Sprite* sprite) {
    Dungeon = dungeon;
    // `data` is empty after this move, so everything below has to use the member.
    Data = std::move(data);
    Data->StatusEffects.clear();

    Renderer = &StageFigure::AddPicture(Owner(), sprite, 1);
    Background = &StageFigure::Create("Character Background", Owner());
    BackgroundSprite = &StageFigure::AddPicture(*Background, nullptr, 0);
    _shadow = &StageFigure::AddShadow(*Renderer, dungeon->Shadow);
    RaycastImage = &StageFigure::AddPointerTarget(*Renderer);
    _animator = &Owner().Add<CharacterAnimator>();

    HealthBar = Engine::Instantiate(dungeon->HealthBarTemplate, dungeon->HealthBarParent.Get());
    HealthBar->Init(Data);
    HealthBarPositionOffset = dungeon->HealthBarOffset;
    // Places the bar at once, so that it does not wait for the first Update to reach its
    // combatant.
    PlaceHealthBar();
}

bool Combatant::IsEnemyOf(const Engine::Ref<Combatant>& other) const {
    return other && IsEnemy() != other->IsEnemy();
}

Engine::Task Combatant::Die() {
    // The flag is set before the sequence starts, so a second Die or Vanish during it ends at once
    // instead of waiting along.
    if (Exists() && !std::exchange(_isLeaving, true)) {
        co_await DeathSequence();
    }
}

Engine::Task Combatant::Vanish() {
    if (Exists() && !std::exchange(_isLeaving, true)) {
        co_await VanishSequence();
    }
}

float Combatant::StartAnimation(const CharacterAnimation& animation) {
    if (_animator) {
        _animator->StartAnimation(animation);
    }
    // The length is given even without an animator, so callers can time themselves by it either
    // way.
    return animation.Duration();
}

Engine::Task Combatant::PlayAnimation(CharacterAnimation animation) {
    return _animator->PlayAnimation(animation);
}

void Combatant::ShowNumber(double number, UI::ENumberType type) const {
    if (Exists()) {
        Dungeon->NumberDisplay->Show(Owner().Position(), number, type);
    }
}

void Combatant::Update() {
    PlaceHealthBar();
    UpdateDimming();
    UpdateBackground();
}

void Combatant::PlaceHealthBar() {
    HealthBar->Owner().SetPosition(Owner().Position() + HealthBarPositionOffset);
}

bool Combatant::IsDimmed() const {
    // While highlighting is on but nobody is highlighted, everyone is dimmed.
    return Dungeon->ShouldHighlightCombatant && Dungeon->HighlightedCombatant.Get() != this;
}

float Combatant::HudAlpha() const {
    return IsDimmed() ? kDimmedHudAlpha : 1.0f;
}

void Combatant::UpdateDimming() {
    // The fade lives in the material and not in this colour, so setting the colour every frame
    // does not undo it.
    Renderer->Color = Engine::kWhite.WithAlpha(IsDimmed() ? kDimmedPictureAlpha : 1.0f);
    BackgroundSprite->Color = Renderer->Color;
    // Whoever fades away takes their shadow and their bar along.
    _shadow->Color.A = Renderer->Material.AlphaMultiply;
    // Both factors multiply: dimmed and half faded gives 0.1 * 0.5 = 0.05.
    HealthBar->Alpha = HudAlpha() * Renderer->Material.AlphaMultiply;
}

void Combatant::UpdateBackground() {
    Background->SetActive(CurrentBackgroundAnimation.IsSet() && !_isLeaving);
    if (CurrentBackgroundAnimation.IsSet()) {
        const float progress =
            CurrentBackgroundAnimation.UpdateAnimation(_backgroundAnimationTimer, *BackgroundSprite, nullptr, false);
        // Reaching the end sets the timer back to zero, which makes the background loop.
        _backgroundAnimationTimer = progress < 1.0f ? _backgroundAnimationTimer + Engine::Time::Delta() : 0.0f;
    }
}

void Combatant::OnPointerEnter(const Engine::PointerEvent& event) {
    if (!Dungeon->ShouldHighlightCombatant) {
        TooltipSource::OnPointerEnter(event);
    }
}

void Combatant::OnPointerClick(const Engine::PointerEvent& /*event*/) {
    if (Dungeon->ShouldHighlightCombatant) {
        Game::Instance->DungeonOverview->OnCombatantClicked(this);
    }
}

void Combatant::OnDestroy() {
    // The bar hangs under the dungeon's parent object and not under this one, so it has to be
    // destroyed separately.
    if (HealthBar) {
        Engine::Destroy(HealthBar->Owner());
    }
}

}  // namespace Gameplay
