#pragma once

#include "engine/scene/component.h"

namespace Gameplay {
class FighterSetting;
class NPCSetting;
}  // namespace Gameplay

namespace UI {

class AnimatedCharacter;
class ChoiceButton;
class ExposedButton;
class FortuneTellerUI;

/// Asks, once in a run, whether the player wants the fortune teller's tokens or would rather never meet her again.
class FortuneTellerChoiceUI final : public Engine::Component {
    REFLECT(FortuneTellerChoiceUI, Engine::Component);

public:
    Engine::Ref<ChoiceButton> AcceptChoice;
    Engine::Ref<ChoiceButton> DeclineChoice;
    Engine::Ref<AnimatedCharacter> Seer;
    const Gameplay::FighterSetting* SeerCharacter = nullptr;  ///< While she is played, the stand-in hosts.
    const Gameplay::NPCSetting* StandinNPC = nullptr;
    float StandinYPosition = 0.0f;
    float StandinScale = 1.0f;
    const Gameplay::NPCSetting* SeerNPC = nullptr;
    float SeerYPosition = 0.0f;
    float SeerScale = 1.0f;
    Engine::Ref<ExposedButton> ConfirmButton;

    void Init(FortuneTellerUI* parent);
    void OnLayerSelected();
    void OnMessage(std::string_view name) override;

protected:
    void OnEnable() override;

private:
    void Update() override;
    bool CanSelect() const;
    bool NeedsStandin() const;
    void PlacePortrait() const;
    void Decide(bool acceptsTokens) const;

    Engine::Ref<FortuneTellerUI> _parent;
    bool _justBecameActive = false;
};

}  // namespace UI
