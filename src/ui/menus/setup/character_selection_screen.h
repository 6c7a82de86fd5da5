#pragma once

#include <map>
#include <memory>

#include "engine/render/material.h"
#include "ui/menus/menu_screen.h"

namespace Engine {
class Label;
class Sprite;
}  // namespace Engine

namespace Gameplay {
class FighterSetting;
class SkinSetting;
}  // namespace Gameplay

namespace Platforms {
class SoundEffectSetting;
}  // namespace Platforms

namespace UI {

class CharacterInformationPanel;
class DifficultySelectionScreen;
class DynamicItemList;
class FighterSkinSelector;
class NavigationLayer;

struct DailyChallengeMode;
struct TileVisuals;

/// Where the player picks a fighter, or the daily challenge.
class CharacterSelectionScreen final : public MenuScreen {
    REFLECT(CharacterSelectionScreen, MenuScreen);

public:
    Engine::Ref<ExposedButton> StartButton;
    Engine::Ref<UI::DifficultySelectionScreen> DifficultySelectionScreen;
    Engine::Ref<NavigationLayer> Layer;
    Engine::Ref<Engine::Label> CharacterNameLabel;
    Engine::Ref<Engine::Label> CharacterLoreLabel;
    Engine::Ref<FighterSkinSelector> FighterDisplay;
    Engine::Ref<CharacterInformationPanel> CharacterInfoPanel;
    const Platforms::SoundEffectSetting* CharacterSwitchSound = nullptr;
    Engine::Ref<DynamicItemList> CharacterList;
    Engine::Ref<Engine::SceneObject> UnlockedDisplay;  ///< Explains how to unlock what is selected.
    Engine::Ref<Engine::Label> UnlockLabel;

    // The tiles
    const Engine::Sprite* LockedSprite = nullptr;
    const Engine::Sprite* UnlockedSprite = nullptr;
    const Engine::Sprite* RunWonSprite = nullptr;
    const Engine::Sprite* DebtLevel10Sprite = nullptr;
    const Engine::Sprite* DebtLevel20Sprite = nullptr;
    const Engine::Sprite* DailyChallengeSprite = nullptr;
    const Engine::Sprite* DailyChallengeSpriteCompleted = nullptr;
    Engine::Material NormalMaterial;
    Engine::Material LockedMaterial;

    /// Begins the setup of a new run.
    void InitFromSaveSlot(int slot);
    void Init() override;
    void BackButtonClicked() override;
    void OnLayerSelected() override;
    /// Draws the selected fighter again, without the sound of a switch.
    void RefreshWithSelectedFighter();
    /// Starts the run at debt level 0, if the player has never won one.
    static bool TrySkipDifficultySelection();
    /// No popup and no later screen lies over it.
    bool HasFocus() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    using Challenge = std::shared_ptr<DailyChallengeMode>;

    TileVisuals FighterTile(const Gameplay::FighterSetting* fighter) const;
    TileVisuals DailyChallengeTile() const;
    void FollowFighter(const Gameplay::FighterSetting* fighter);
    void FollowDailyChallenge(const Challenge& challenge);
    void UpdateSelectedFighter(bool playSound);
    void UpdateDailyChallange();
    void ShowLocked(bool locked) const;
    void KeepChosenSkin();

    std::map<const Gameplay::FighterSetting*, const Gameplay::SkinSetting*> _temporarySkinCache;
    const Gameplay::FighterSetting* _selectedFighter = nullptr;
    Challenge _selectedDailyChallenge;
    bool _isSelectedFighterLocked = false;
    bool _dailyChallengeUnlocked = false;
};

}  // namespace UI
