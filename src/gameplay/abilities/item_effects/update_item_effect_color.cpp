/*
 * Drives the outline and the colour ramp of the material that shows an item, be it on a sprite
 * renderer or on a UI image. Both `Init` overloads store their target before they call `Bind`,
 * since `FindMaterial` looks there. `Bind` then sets the item and restarts the cycle.
 * `CycleOutlines` picks the colour and `Fade` moves the alpha, and `ApplyColors` copies both to
 * the material.
 */
#include "gameplay/abilities/item_effects/update_item_effect_color.h"

#include <utility>

#include "engine/assets/fields.h"
#include "engine/core/time.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "gameplay/abilities/item_effects/item_effect_setting.h"
#include "gameplay/items/pickup_item_data.h"

namespace Gameplay {
namespace {

constexpr float kFadeSeconds = 1.0f;
constexpr double kHoldSeconds = 1.0;

}  // namespace

FIELDS(UpdateItemEffectColor) {}

void UpdateItemEffectColor::Init(std::shared_ptr<PickupItemData> data,
                                 Engine::Ref<Engine::SpriteRenderer> spriteRenderer, bool showItemEffects) {
    _spriteRenderer = spriteRenderer;
    Bind(std::move(data), showItemEffects);
}

void UpdateItemEffectColor::Init(std::shared_ptr<PickupItemData> data, Engine::Ref<Engine::Image> image,
                                 bool showItemEffects) {
    _image = image;
    Bind(std::move(data), showItemEffects);
}

void UpdateItemEffectColor::Bind(std::shared_ptr<PickupItemData> data, bool showItemEffects) {
    _showItemEffects = showItemEffects;
    ChangeItem(std::move(data));
    Restart();
}

// Sets the ramp at once but leaves a running cycle alone: the new item's effects come up when the
// pass over the old list ends.
void UpdateItemEffectColor::ChangeItem(std::shared_ptr<PickupItemData> item) {
    _data = std::move(item);
    if (Engine::Material* material = FindMaterial()) {
        material->ColorRampBlend = _data && _data->HasBeenUpgraded ? 1.0f : 0.0f;
    }
}

void UpdateItemEffectColor::ApplyColors() {
    if (Engine::Material* material = FindMaterial()) {
        material->OutlineAlpha = _currentOutlineAlpha;
        material->OutlineColor = _currentOutlineColor;
    }
}

// The sprite renderer wins if both targets are set. Null if neither is, so callers must check.
Engine::Material* UpdateItemEffectColor::FindMaterial() const {
    if (_spriteRenderer) {
        return &_spriteRenderer->Material;
    }
    return _image ? &_image->Material : nullptr;
}

// Old tasks stop first, or two cycles would write to the same outline.
void UpdateItemEffectColor::Restart() {
    StopAllTasks();
    _currentOutlineAlpha = 0.0f;
    _currentOutlineColor = Engine::kBlack;
    ApplyColors();
    if (_showItemEffects) {
        StartTask(CycleOutlines());
    }
}

Engine::Task UpdateItemEffectColor::CycleOutlines() {
    while (_data) {
        // Walks a copy, since the list may change while the fades wait.
        for (const auto& effect : std::vector(_data->ActiveEffects)) {
            if (effect->Setting->ChangeColor) {
                _currentOutlineColor = effect->Setting->ItemColor;
                co_await Fade(0.0f, 1.0f);
                co_await Engine::Seconds(kHoldSeconds);
                co_await Fade(1.0f, 0.0f);
                co_await Engine::NextFrame();
            }
        }
        // Without this wait, an item with no colour-changing effect would keep the loop spinning
        // within one frame.
        co_await Engine::NextFrame();
    }
}

Engine::Task UpdateItemEffectColor::Fade(float from, float to) {
    for (float time = 0.0f; time < kFadeSeconds; time += Engine::Time::Delta()) {
        _currentOutlineAlpha = Engine::Lerp(from, to, time / kFadeSeconds);
        ApplyColors();
        co_await Engine::NextFrame();
    }
    // The loop ends before it reaches `to`, so the exact end value is set here.
    _currentOutlineAlpha = to;
    ApplyColors();
}

}  // namespace Gameplay
