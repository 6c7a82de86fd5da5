/*
 * Builds one display per currency in the run's data and keeps them in a map, through which
 * UpdateValue finds the one to change. Init rebuilds everything, so references to earlier displays
 * must not be kept across it.
 */
#include "ui/hud/currency_list_display.h"

#include "engine/assets/fields.h"
#include "gameplay/run/game.h"
#include "ui/hud/currency_display.h"
#include "utils/extension_methods.h"

namespace UI {

FIELDS(CurrencyListDisplay) {
    FIELD(DisplayTemplate).Required();
}

void CurrencyListDisplay::Init() {
    Utils::ExtensionMethods::DestroyAllChildren(Owner());
    // Emptied along with the children, or the map would keep entries for destroyed displays.
    CurrencyDisplays.clear();
    for (const auto& [currency, amount] : Gameplay::Game::Instance->Data->Currencies) {
        const Engine::Ref<CurrencyDisplay> display = Engine::Instantiate(DisplayTemplate, &Owner());
        display->Init(currency, amount, true);
        CurrencyDisplays[currency] = display;
    }
}

Engine::Task CurrencyListDisplay::UpdateValue(const Gameplay::CurrencySetting* currency, double newAmount) {
    if (const Engine::Ref<CurrencyDisplay> display = CurrencyDisplays.GetOr(currency)) {
        co_await display->UpdateValue(newAmount);
    }
}

}  // namespace UI
