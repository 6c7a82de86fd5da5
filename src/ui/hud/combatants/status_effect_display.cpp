/*
 * Shows a combatant's status effects as pooled icons that follow live data. The list picks the
 * effects of one type, and each icon shares ownership of its effect and rereads the amount in
 * every update. Flashes are requested through flags, which Update consumes, and are drawn by the
 * dungeon's NumberDisplay. Additions and removals after Init have to be reported through Add and
 * Remove.
 */
#include "ui/hud/combatants/status_effect_display.h"

#include <algorithm>
#include <utility>

#include "engine/assets/fields.h"
#include "engine/scene/object_pool.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "gameplay/abilities/status_effects/status_effect_data.h"
#include "gameplay/abilities/status_effects/status_effect_setting.h"
#include "gameplay/combatants/combatant_data.h"
#include "gameplay/rooms/dungeon.h"
#include "gameplay/run/game.h"
#include "ui/hud/combatants/combat_number_display.h"
#include "utils/extension_methods.h"

namespace UI {
namespace {

using Utils::ExtensionMethods;

constexpr float kFlashSeconds = 0.5f;

}  // namespace

FIELDS(StatusEffectDisplay) {
    FIELD(Icon).Required();
    FIELD(AmountLabel).Required();
}

// Sets both flags again, because an icon from the pool may have served another effect before.
void StatusEffectDisplay::Init(std::shared_ptr<Gameplay::StatusEffectData> effect) {
    Effect = std::move(effect);
    Icon->SetSprite(Effect->GetIcon());
    Icon->Color = Effect->GetIconColor();
    Icon->PreserveAspect = Effect->Item != nullptr;
    AmountLabel->SetText(ExtensionMethods::ToCompactNumberString(Effect->Amount));
    _wasInit = true;
    _firstFrame = true;
}

void StatusEffectDisplay::GetTooltip(std::string& title, std::string& description) const {
    title = Effect->GetName();
    // An amount of 1 adds nothing to the title, while 3 appends " x3".
    if (Effect->Amount > 1.0) {
        title += " x" + ExtensionMethods::ToCompactNumberString(Effect->Amount);
    }
    description = Effect->GetDescription();
}

void StatusEffectDisplay::Update() {
    AmountLabel->SetText(ExtensionMethods::ToCompactNumberString(Effect->Amount));
    // In its first frame the icon has not been laid out yet, and would flash in the wrong place.
    if (std::exchange(_firstFrame, false)) {
        return;
    }
    // The request is cleared on the shared effect itself, so one request gives one flash. A
    // request made before the first update is still pending here, as that update returns without
    // reading it.
    if (std::exchange(Effect->UpdateDisplay, false)) {
        Flash(false);
    }
    // The arrival flash waits for the second update, and can then start together with a requested
    // one.
    if (std::exchange(_wasInit, false)) {
        Flash(true);
    }
}

void StatusEffectDisplay::Flash(bool scaleDown) const {
    const Engine::Vec2 size = Icon->Transform().Size();
    Gameplay::Game::Instance->Dungeon->NumberDisplay->Show(Icon->Owner().Position(), Icon->Sprite(), Icon->Color,
                                                           size.x, size.y, kFlashSeconds, scaleDown);
}

FIELDS(StatusEffectListDisplay) {
    FIELD(ListParent).Required();
    FIELD(Template).Required();
}

void StatusEffectListDisplay::Init(const Gameplay::CombatantData& owner, Gameplay::EStatusEffectType effectType) {
    CleanUp();
    for (const auto& effect : owner.StatusEffects) {
        if (effect->Setting->Type == effectType && effect->Setting->ShouldShow(&owner)) {
            Add(effect);
        }
    }
}

void StatusEffectListDisplay::Add(const std::shared_ptr<Gameplay::StatusEffectData>& effect) {
    // Beyond ten icons, further effects get none, and Remove finds nothing for them.
    if (Effects.size() < MaxEffects) {
        Effects.push_back(Engine::ObjectPool::Spawn(Template, ListParent));
        Effects.back()->Init(effect);
    }
}

void StatusEffectListDisplay::Remove(const std::shared_ptr<Gameplay::StatusEffectData>& effect) {
    // Compares pointers, so it finds the icon of this very effect and not one with equal contents.
    const auto found = std::ranges::find(Effects, effect, [](const auto& display) { return display->Effect; });
    if (found != Effects.end()) {
        Engine::ObjectPool::Despawn(&(*found)->Owner());
        Effects.erase(found);
    }
}

void StatusEffectListDisplay::CleanUp() {
    Effects.clear();
    ExtensionMethods::DestroyAllChildren(*ListParent);
}

}  // namespace UI
