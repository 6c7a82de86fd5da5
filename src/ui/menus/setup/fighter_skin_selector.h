#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace Gameplay {
class FighterSetting;
class SkinSetting;
}  // namespace Gameplay

namespace UI {

class AnimatedCharacter;
class ExposedButton;
class ItemSelectionPopup;

/// A fighter's portrait, with a choice among its skins.
class FighterSkinSelector final : public Engine::Component {
    REFLECT(FighterSkinSelector, Engine::Component);

public:
    Engine::Ref<AnimatedCharacter> FighterDisplay;
    Engine::Ref<ExposedButton> SkinSelectionButton;
    Engine::Ref<ItemSelectionPopup> SkinSelectionPopup;
    /// After every choice, even one that changed nothing.
    Engine::Event<> OnSkinChanged;

    void Init(const Gameplay::FighterSetting* fighter, const Gameplay::SkinSetting* skin);
    /// The picture stays hidden under the skin popup.
    void ShowSprite(bool show) const;
    Engine::Task WaitForSkinSelection();
    const Gameplay::FighterSetting* GetSelectedFighter() const { return _fighter; }
    const Gameplay::SkinSetting* GetSelectedSkin() const { return _selectedSkin; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Update() override;
    void Portray() const;

    const Gameplay::FighterSetting* _fighter = nullptr;
    const Gameplay::SkinSetting* _selectedSkin = nullptr;
};

}  // namespace UI
