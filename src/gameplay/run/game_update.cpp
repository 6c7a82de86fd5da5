/*
 * Handles what has to happen every frame of a run: the tooltip, the HUD buttons, the pause key,
 * and then the game's speed and sound. Update reads input first and works out IsPaused afterwards,
 * so a popup opened in this frame stops the game at once. Timing uses the real clock, because the
 * scaled one stands still while paused. The pause key and the overlays are kept apart by two
 * timestamps, so that one press does not act twice. The floor label and the idle restart popup are
 * separate helpers.
 */
#include <algorithm>

#include "engine/audio/audio_mixer.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/ui/label.h"
#include "gameplay/machines/claw_machine/pickup_item.h"
#include "gameplay/map/map_data.h"
#include "gameplay/run/game.h"
#include "gameplay/run/tool_tip.h"
#include "gameplay/settings/game_configuration.h"
#include "gameplay/text/run_texts.h"
#include "platforms/runtime.h"
#include "platforms/settings/platform_settings.h"
#include "ui/hud/map_ui.h"
#include "ui/hud/overviews/combat_overview_display.h"
#include "ui/hud/overviews/item_overlay_display.h"
#include "ui/menus/game_over_screen.h"
#include "ui/menus/intro_video_player.h"
#include "ui/menus/pause_screen.h"
#include "ui/popups/automatic_restart_popup.h"
#include "ui/popups/item_detail_popup.h"
#include "ui/popups/run_end_screen.h"
#include "ui/tabs/tabbed_popup_window.h"
#include "ui/widgets/exposed_button.h"
#include "utils/extension_methods.h"
#include "utils/loca_helper.h"

namespace Gameplay {

namespace {

using Platforms::Runtime;
using Utils::ExtensionMethods;

constexpr int kUsualFrameRate = 60;
constexpr float kNormalSpeed = 1.3f;
constexpr float kFastSpeed = 1.75f;
constexpr float kUltraSpeed = 2.2f;
constexpr float kLongestPauseGuardSeconds = 0.1f;
constexpr double kIdleSecondsBeforeRestart = 180.0;

/// Of the items under a point, the one whose centre is nearest.
PickupItem* FindItemAt(Engine::Vec2 point) {
    PickupItem* nearest = nullptr;
    const auto distance = [point](const PickupItem* item) { return glm::distance(item->Owner().Position(), point); };
    for (Engine::Collider* collider : Engine::Physics::OverlapPoint(point)) {
        const Engine::Body* body = collider->AttachedBody();
        PickupItem* item = body ? body->Owner().Get<PickupItem>() : nullptr;
        // Colliders without a body or a PickupItem are skipped. On equal distance the first one
        // found stays.
        if (item && (!nearest || distance(item) < distance(nearest))) {
            nearest = item;
        }
    }
    return nearest;
}

}  // namespace

void Game::Update() {
    Data->CurrentSessionRunTime = Engine::Time::RealNow() - Data->CurrentSessionStartTime;
    UpdateItemTooltip();
    HandleHudButtons();
    HandlePauseInput();

    IsPaused = IsPopupShown(true);
    Engine::Time::SetScale(IsPaused ? 0.0f : CalculateGameSpeed());
    const float volume = IsPaused ? 0.0f : Runtime::Settings->ActiveSettings.SFXVolume;
    Runtime::Configuration->MainMixer->SetVolume("SFXVolume", ExtensionMethods::PercentageToDecibel(volume));
}

void Game::UpdateItemTooltip() {
    // IsPaused still holds the last frame's result here, which covers the overviews that
    // IsPopupShown(false) leaves out.
    const bool canHover = !IsPaused && !IsPopupShown(false) && !MapUI->IsShown();
    PickupItem* item = canHover ? FindItemAt(Camera->ScreenToWorld(Engine::Input::PointerPosition())) : nullptr;
    if (item && item != _hoveredItem.Get()) {
        Runtime::Instance->MouseToolTip->Show(*item->Data, 1);
    } else if (!item && _isHoveringItem) {
        Runtime::Instance->MouseToolTip->Hide();
    }
    _hoveredItem = item;
    // The flag records separately that a tooltip is up, so it can be hidden even if _hoveredItem
    // no longer points to anything.
    _isHoveringItem = item != nullptr;
}

void Game::HandleHudButtons() {
    // What they open would lie under the pause screen, and yet take the focus from it.
    const bool keysCount = !PauseScreen->IsShown();
    if (BackpackButton->Clicked(true, keysCount)) {
        HideOverviews();
        StartTask(ShowDeckAndStats());
    }
    const auto toggle = [this, keysCount](UI::ExposedButton& button, auto& overview) {
        // Hiding the reward popup would throw its reward away.
        if (button.Clicked(true, keysCount) && !_inRewardPopup) {
            // Closes the popup before toggling, so that the two are not open together.
            PopupWindow->Show(false);
            overview.Show(!overview.IsShown());
        }
    };
    toggle(*ClawMachineOverviewButton, *ClawMachineOverview);
    toggle(*DungeonOverviewButton, *DungeonOverview);
}

void Game::HandlePauseInput() {
    const double now = Engine::Time::RealNow();
    // Two frames long, but at most 0.1 s: at 60 frames per second about 0.033 s, while at 10 the
    // 0.2 s is cut to 0.1.
    const double guard = std::min(2.0f * Engine::Time::RealDelta(), kLongestPauseGuardSeconds);
    // The deck view closes as the key goes down, which may be long before the pause acts on its release.
    const bool isStillHeld = now - _lastOverlayTime < guard && Engine::Input::KeyHeld(Engine::EKey::Escape);
    if (IsAnyOverlayShown() || (PopupWindow->IsShown() && !_inRewardPopup) || isStillHeld) {
        _lastOverlayTime = now;
    }
    // The keys that skip a video must not pause the game behind it.
    if (PauseScreen->IsShown() || VideoPlayer->Owner().IsActiveInHierarchy()) {
        _lastPauseScreenTime = now;
        return;
    }
    // The key that opens the pause screen also closes it and, on a keyboard, the overlays: one press must not do both.
    const bool sharesKey = Runtime::CurrentControlScheme == Platforms::EControlScheme::Mouse ||
                           Runtime::CurrentControlScheme == Platforms::EControlScheme::Keyboard;
    // A pause screen closed moments ago blocks every control scheme, while a closed overlay blocks
    // only the two that share the key.
    const bool isActionAllowed = now - _lastPauseScreenTime >= guard && (!sharesKey || now - _lastOverlayTime >= guard);
    if (ExitButton->Clicked(true, isActionAllowed)) {
        PauseScreen->Show(true);
    }
}

void Game::HideOverviews() {
    ClawMachineOverview->Show(false);
    DungeonOverview->Show(false);
}

bool Game::IsPopupShown(bool includeOverlay) const {
    return PauseScreen->IsShown() || PopupWindow->IsShown() || GameOverScreen->IsShown() || RunEndScreen->IsShown() ||
           (includeOverlay && IsOverviewShown());
}

// The item details count as an overview and pause the game too, yet HideOverviews does not close
// them.
bool Game::IsOverviewShown() const {
    return DungeonOverview->IsShown() || ClawMachineOverview->IsShown() || Runtime::Instance->ItemDetails->IsShown();
}

// Scales the speed inversely to the frame rate setting, with 60 as the neutral value. Fast gives
// 1.75 at 60, 0.875 at 120 and 3.5 at 30; a setting below 1 is treated as 60.
float Game::CalculateGameSpeed() {
    const Platforms::SettingsData& settings = Runtime::Settings->ActiveSettings;
    const int frameRate = settings.FpsSetting >= 1 ? settings.FpsSetting : kUsualFrameRate;
    const float factor = static_cast<float>(kUsualFrameRate) / static_cast<float>(frameRate);
    switch (settings.Speed) {
        case Platforms::GameSpeed::Normal:
            return factor * kNormalSpeed;
        case Platforms::GameSpeed::Fast:
            return factor * kFastSpeed;
        case Platforms::GameSpeed::Ultra:
            return factor * kUltraSpeed;
    }
    return kFastSpeed;
}

std::string Game::DescribeFloor() const {
    const int floor = Data->MapData->Floor;
    const int endFloor = Runtime::Configuration->EndFloor;
    // With an EndFloor of 10, floor 10 reads 10/10 and floor 11 reads 11/∞.
    const std::string progress = std::to_string(floor) + (floor > endFloor ? "/∞" : "/" + std::to_string(endFloor));
    std::string text = Utils::LocaHelper::GetTranslation("Game/Map/FloorNumber", {{"Floornumber", progress}});
    if (Data->DifficultyLevel >= 1) {
        text += " - " + RunTexts::DebtLevel(Data->DifficultyLevel);
    }
    return text;
}

void Game::UpdateFloorLabel() {
    FloorLabel->SetText(DescribeFloor());
}

// The open popup counts as input, so the 180 seconds start afresh once it closes. Real time is
// used, so the game's speed and pauses do not stretch the wait.
void Game::HandleAutomaticRestart() {
    const double now = Engine::Time::RealNow();
    if (Engine::Input::AnyActionHeld() || AutomaticRestartPopup->IsShown()) {
        _lastInputTime = now;
    } else if (now - _lastInputTime >= kIdleSecondsBeforeRestart) {
        AutomaticRestartPopup->Show(true);
    }
}

}  // namespace Gameplay
