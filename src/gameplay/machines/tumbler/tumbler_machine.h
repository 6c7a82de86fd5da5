#pragma once

#include "gameplay/items/item_types.h"
#include "gameplay/machines/arcade_machine.h"
#include "gameplay/machines/claws/sound_loop.h"
#include "gameplay/settings/persistent_asset.h"

namespace Engine {
class Body;
class Collider;
class Label;
}  // namespace Engine

namespace Gameplay {

class PhysicalRewardItem;
class TumblerBoxSetting;

/// The drum of one room. The perks in it are its children.
class TumblerBox final : public Engine::Component {
    REFLECT(TumblerBox, Engine::Component);

    const TumblerBoxSetting* Setting = nullptr;
    Engine::Ref<Engine::Body> RotationAnchor;
    Engine::Ref<Engine::SceneObject> SpawnPoint;
    Engine::Ref<Engine::Collider> ExitTrigger;
    Engine::Ref<Engine::SceneObject> Hatch;  ///< Shuts the drum once enough has come out, while it runs down.
};

class TumblerBoxSetting final : public PersistentAsset {
    REFLECT(TumblerBoxSetting, PersistentAsset);

    Engine::Ref<TumblerBox> Template;
    float RotationSpeed = 60.0f;  ///< Degrees a second.

    Engine::Ref<TumblerBox> CreateBox(const Engine::Component& machine) const;
};

/// A drum that tumbles out the perks to choose from. It costs nothing.
class TumblerMachine final : public ArcadeMachine {
    REFLECT(TumblerMachine, ArcadeMachine);

    enum class ETumblerState { Spawning = 0, WaitingForCoin = 1, Tumblering = 2, End = 3 };

    Engine::Ref<PhysicalRewardItem> ItemTemplate;
    Engine::Ref<Engine::Label> ItemLabel;
    Engine::Ref<UI::ExposedButton> StartButton;
    Engine::Ref<Gameplay::TumblerBox> TumblerBox;

    void Init(const TumblerBoxSetting* box, ItemList rewards, int rewardCount);
    /// Ends when enough perks have come out and the drum has stopped, or when the player leaves.
    Engine::Task TumblerLoop();
    /// What came out, topped up with the first candidates, even those that came out too.
    ItemList GetRewardItems() const;
    void CleanUp();
    void StartButtonClicked() { _state = ETumblerState::Tumblering; }
    ETumblerState State() const { return _state; }

private:
    void Update() override;
    void FixedUpdate() override;
    void OnDestroy() override { _soundLoop.Stop(); }
    void Turn(float targetSpeed);
    void CountItemsAtExit();

    ETumblerState _state = ETumblerState::Spawning;
    ItemList _rewards;
    ItemList _outputItems;
    int _rewardCount = 0;
    float _currentRotation = 0.0f;
    float _rotationSpeed = 0.0f;
    SoundLoop _soundLoop;
};

}  // namespace Gameplay
