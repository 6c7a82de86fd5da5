#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace Engine {
class SpriteRenderer;
}

namespace Gameplay {

struct SlotMachineSymbolSetting;
using SlotSymbols = std::vector<const SlotMachineSymbolSetting*>;

class SlotMachineSymbol final : public Engine::Component {
    REFLECT(SlotMachineSymbol, Engine::Component);

    Engine::Ref<Engine::SpriteRenderer> Renderer;
    float Size = 1.0f;  ///< Of the picture's longer side, in world units.
    const SlotMachineSymbolSetting* Setting = nullptr;

    void Init(const SlotMachineSymbolSetting* setting);
};

/// A strip of symbols that runs down behind a window, round and round.
class SlotMachineReel final : public Engine::Component {
    REFLECT(SlotMachineReel, Engine::Component);

    Engine::Ref<SlotMachineSymbol> SymbolTemplate;
    Engine::Ref<Engine::SceneObject> SlotReelParent;
    float SymbolHeight = 1.0f;
    float MoveSpeed = 10.0f;  ///< Units a real second.
    float StopTime = 0.5f;    ///< From the order to stop until it may; by twice that it has.
    std::vector<Engine::Ref<SlotMachineSymbol>> Reel;

    /// Takes the symbols in an order of its own.
    void Init(SlotSymbols symbols);
    /// Takes a frame.
    Engine::Task StartSpinning();
    /// With `tease` it creeps the rest of the way.
    Engine::Task StopSpinning(const SlotMachineSymbolSetting* targetSymbol, bool tease);
    /// The symbol nearest to the middle of the window.
    const SlotMachineSymbolSetting* ShownSymbol() const;

private:
    Engine::Task Spin();
    void Advance();
    void LockIn();

    float _totalHeight = 0.0f;
    float _stopPosition = 0.0f;
    float _stopTimer = 0.0f;
    bool _shouldStop = false;
    bool _hasStopped = true;
    bool _tease = false;
};

}  // namespace Gameplay
