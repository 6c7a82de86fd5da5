/*
 * Builds and runs one reel of the slot machine. Init lays out a shuffled strip of symbols under
 * SlotReelParent, StartSpinning launches the Spin task, and that task calls Advance each frame to
 * move the parent down. StopSpinning only files a request through the shared flags, timer and stop
 * position; Advance decides when the strip may lock, and a deadline forces it otherwise. Init has
 * to run first, because stopping and reading the shown symbol both look into Reel.
 */
#include "gameplay/machines/slot_machine/slot_machine_reel.h"

#include "engine/assets/fields.h"
#include "engine/core/time.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "gameplay/map/gambling_settings.h"
#include "utils/array_utils.h"
#include "utils/extension_methods.h"
#include "utils/wrap_index.h"

namespace Gameplay {
namespace {

constexpr float kTeaseSpeedShare = 0.25f;
constexpr float kSnapDistance = 0.5f;

}  // namespace

FIELDS(SlotMachineSymbol) {
    FIELD(Renderer).Required();
    FIELD(Size);
}

void SlotMachineSymbol::Init(const SlotMachineSymbolSetting* setting) {
    Setting = setting;
    Renderer->ShowFitted(setting->Symbol, Size);
}

FIELDS(SlotMachineReel) {
    FIELD(SymbolTemplate).Required();
    FIELD(SlotReelParent).Required();
    FIELD(SymbolHeight);
    FIELD(MoveSpeed);
    FIELD(StopTime);
}

// The list is taken by value, so the shuffle leaves the caller's order alone.
void SlotMachineReel::Init(SlotSymbols symbols) {
    Utils::ExtensionMethods::DestroyAllChildren(*SlotReelParent);
    Engine::Random random = Engine::Random::Unseeded();
    Utils::ArrayUtils::Shuffle(symbols, random);
    const int count = static_cast<int>(symbols.size());
    Reel.clear();
    // The strip repeats at both ends, so that the window is full wherever it wraps round.
    for (int place = -1; place <= count + 1; ++place) {
        const Engine::Ref<SlotMachineSymbol> symbol = Engine::Instantiate(SymbolTemplate, SlotReelParent.Get());
        symbol->Init(symbols[Utils::WrapIndex(place, symbols.size())]);
        symbol->Owner().SetLocalPosition({0.0f, static_cast<float>(place) * SymbolHeight});
        // Reel keeps one entry more than there are symbols, because ShownSymbol can round up to
        // the repeat: with five symbols of height 1, a strip at -4.6 gives index 5, which shows
        // symbol 0 again.
        if (place >= 0 && place <= count) {
            Reel.push_back(symbol);
        }
    }
    _totalHeight = std::abs(static_cast<float>(count) * SymbolHeight);
}

Engine::Task SlotMachineReel::StartSpinning() {
    // Cleared before Spin starts, since its loop would end at once while _hasStopped is still
    // true.
    _shouldStop = _hasStopped = _tease = false;
    _stopTimer = 0.0f;
    StartTask(Spin());
    co_await Engine::NextFrame();
}

Engine::Task SlotMachineReel::Spin() {
    while (!_hasStopped) {
        Advance();
        co_await Engine::NextFrame();
    }
}

void SlotMachineReel::Advance() {
    const float before = SlotReelParent->LocalPosition().y;
    const float after = before - MoveSpeed * (_tease ? kTeaseSpeedShare : 1.0f) * Engine::Time::RealDelta();
    _stopTimer += Engine::Time::Delta();
    // The first test catches a fast strip that jumps over the stop within one frame. Once wrapped,
    // the strip stays below zero, so a stop at 0 is caught by the snap distance instead.
    const bool isAtStop =
        (before > _stopPosition && after <= _stopPosition) || std::abs(after - _stopPosition) <= kSnapDistance;
    if (_shouldStop && _stopTimer > StopTime && isAtStop) {
        LockIn();
    } else {
        // Adding the height keeps the overshoot: with a height of 10, -10.2 becomes -0.2.
        SlotReelParent->SetLocalPosition({0.0f, after < -_totalHeight ? after + _totalHeight : after});
    }
}

// Harmless to repeat: StopSpinning calls it again after Advance has, and on a timeout that call is
// what ends Spin.
void SlotMachineReel::LockIn() {
    SlotReelParent->SetLocalPosition({0.0f, _stopPosition});
    _hasStopped = true;
}

Engine::Task SlotMachineReel::StopSpinning(const SlotMachineSymbolSetting* targetSymbol, bool tease) {
    const auto target = std::ranges::find(Reel, targetSymbol, [](const auto& symbol) { return symbol->Setting; });
    // The target must be among the symbols given to Init, as the search result is used directly. A
    // symbol at height 6 needs the strip at -6.
    _stopPosition = -(*target)->Owner().LocalPosition().y;
    _stopTimer = 0.0f;
    _shouldStop = true;
    _tease = tease;
    const double deadline = Engine::Time::RealNow() + 2.0 * StopTime;
    co_await Engine::Until([this, deadline] { return _hasStopped || Engine::Time::RealNow() >= deadline; });
    LockIn();
}

const SlotMachineSymbolSetting* SlotMachineReel::ShownSymbol() const {
    // With a symbol height of 2, a strip at -6.3 gives 3.15 and so entry 3. An index outside the
    // strip makes at() throw.
    return Reel.at(Engine::RoundToInt(-SlotReelParent->LocalPosition().y / SymbolHeight))->Setting;
}

}  // namespace Gameplay
