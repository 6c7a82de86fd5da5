/*
 * Slides a line of text in from the left, holds it in the middle, and slides it out to the right
 * while its alpha rises and falls. One task sets the order, and every wait and tween in it runs on
 * real time.
 */
#include "ui/hud/stage_change_display.h"

#include "engine/assets/fields.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"
#include "gameplay/settings/game_configuration.h"
#include "platforms/runtime.h"

namespace UI {
namespace {

constexpr float kLeadInSeconds = 0.5f;
constexpr float kSlideDistance = 1000.0f;

}  // namespace

FIELDS(StageChangeDisplay) {
    FIELD(Canvas).Required();
    FIELD(Text).Required();
    FIELD(InEase);
    FIELD(OutEase);
    FIELD(InDuration);
    FIELD(OutDuration);
}

void StageChangeDisplay::OnCreate() {
    Canvas->Alpha = 0.0f;
    Canvas->BlocksPointer = false;
    MoveToStart();
}

Engine::Task StageChangeDisplay::ShowAndHide(std::string text) {
    co_await Engine::RealSeconds(kLeadInSeconds);
    Text->SetText(std::move(text));
    MoveToStart();
    SlideTo(0.0f, InDuration, InEase);
    FadeTo(1.0f, InDuration / 2.0f);
    co_await Engine::RealSeconds(Platforms::Runtime::Configuration->GetTransitionDelay());
    SlideTo(kSlideDistance, OutDuration, OutEase);
    // With an `OutDuration` of 1, the fade starts 0.5 seconds into the slide and takes 0.5 more,
    // so both finish together.
    co_await Engine::RealSeconds(OutDuration / 2.0f);
    FadeTo(0.0f, OutDuration / 2.0f);
}

void StageChangeDisplay::MoveToStart() const {
    Owner().SetLocalPosition({-kSlideDistance, Owner().LocalPosition().y});
}

void StageChangeDisplay::SlideTo(float x, float seconds, Engine::EEase ease) const {
    // The way out may begin before the way in has ended, if the transition delay is shorter than
    // `InDuration`; two tweens would then pull at the same position.
    Engine::Tweens::Kill(Owner());
    Engine::Tweens::LocalMoveX(Owner(), x, seconds).SetEase(ease).UseRealTime();
}

void StageChangeDisplay::FadeTo(float alpha, float seconds) const {
    Engine::Tweens::Field(*Canvas, Canvas->Alpha, alpha, seconds).UseRealTime();
}

}  // namespace UI
