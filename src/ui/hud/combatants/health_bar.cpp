/*
 * Shows a combatant's health as a bar and a text, and passes its block, strength and status
 * effects on to their own displays. Health, block and strength are read again from the shared data
 * on every update, whereas status effects change only through `AddStatusEffect` and
 * `RemoveStatusEffect`. Those two need `Init` to have run, because the data decides whether an
 * effect is shown.
 */
#include "ui/hud/combatants/health_bar.h"

#include <utility>

#include "engine/assets/fields.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "gameplay/abilities/status_effects/status_effect_data.h"
#include "gameplay/abilities/status_effects/status_effect_setting.h"
#include "gameplay/combatants/combatant_data.h"
#include "ui/hud/combatants/stat_badges.h"
#include "ui/hud/combatants/status_effect_display.h"

namespace UI {

using Gameplay::EStatusEffectType;

FIELDS(HealthBar) {
    FIELD(Bar).Required();
    FIELD(Text).Required();
    FIELD(Block);
    FIELD(Strength);
    FIELD(Buffs);
    FIELD(Debuffs);
}

void HealthBar::Init(std::shared_ptr<const Gameplay::CombatantData> data) {
    // The parameter is empty after the move, so everything below has to use `_data`.
    _data = std::move(data);
    if (Buffs) {
        Buffs->Init(*_data, EStatusEffectType::Buff);
    }
    if (Debuffs) {
        Debuffs->Init(*_data, EStatusEffectType::Debuff);
    }
    if (Block) {
        Block->Init(_data);
    }
    if (Strength) {
        Strength->Init(_data);
    }
    Alpha = 1.0f;
    _canvasGroup = &Owner().GetOrAdd<Engine::CanvasGroup>();
    // Comes last because it needs the canvas group; it spares the bar a frame with old values.
    Update();
}

void HealthBar::SetWidth(float width) {
    Engine::RectOf(*this).SetWidth(width);
}

void HealthBar::AddStatusEffect(const std::shared_ptr<Gameplay::StatusEffectData>& effect) {
    if (StatusEffectListDisplay* list = FindListFor(*effect)) {
        list->Add(effect);
    }
}

void HealthBar::RemoveStatusEffect(const std::shared_ptr<Gameplay::StatusEffectData>& effect) {
    if (StatusEffectListDisplay* list = FindListFor(*effect)) {
        list->Remove(effect);
    }
}

StatusEffectListDisplay* HealthBar::FindListFor(const Gameplay::StatusEffectData& effect) const {
    if (!effect.Setting->ShouldShow(_data.get())) {
        return nullptr;
    }
    // Every type other than `Debuff` goes to `Buffs`. Either list may be absent from the template,
    // so callers check for null in this case as well.
    return effect.Setting->Type == EStatusEffectType::Debuff ? Debuffs : Buffs;
}

void HealthBar::Update() {
    // Updates may arrive before `Init`, when there is no canvas group yet either.
    if (!_data) {
        return;
    }
    // 30 of 120 health fills a quarter. A maximum of zero gives an empty bar instead of a division
    // by zero.
    Bar->FillAmount = _data->MaxHealth > 0.0 ? static_cast<float>(_data->Health / _data->MaxHealth) : 0.0f;
    Text->SetText(FormatStat(_data->Health) + "/" + FormatStat(_data->MaxHealth));
    if (Strength) {
        Strength->UpdateUi();
    }
    if (Block) {
        Block->UpdateUi();
    }
    _canvasGroup->Alpha = Alpha;
}

}  // namespace UI
