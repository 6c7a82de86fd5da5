/*
 * Picks camera size and offsets from a table with two keys: the band that fits the aspect ratio
 * and the kind of framing that the game state asks for. A change of screen size chooses the band
 * again, and a newly entered state chooses the framing. Both paths end in Frame, which writes the
 * result to the camera sizing component.
 */
#include "mobile/game_state/camera_zoom_stager.h"

#include "engine/assets/fields.h"
#include "engine/render/screen.h"
#include "mobile/game_state/game_state_interpreter.h"
#include "mobile/layout/screen_size_change_detector.h"
#include "ui/view/set_camera_size.h"
#include "utils/extension_methods.h"

namespace Mobile {
namespace {

using Band = CameraZoomStager::CameraZoomSetting;

/// Null for the overlays.
CameraZoomStager::CamSetting Band::* FramingFor(GameState state) {
    using enum GameState;
    const auto isOneOf = [state](std::initializer_list<GameState> states) {
        return std::ranges::count(states, state) > 0;
    };
    if (isOneOf({Pachinko, Tumbler, Upgrade, Recycle, Alchemist, FortuneTeller})) {
        return &Band::WorkstationZoomSetting;
    }
    if (isOneOf({ClawMachineOverview, DungeonOverview, SlotMachine, LuckyWheel})) {
        return &Band::OverviewZoomSetting;
    }
    if (isOneOf({None, Dungeon, Dialogue})) {
        return &Band::CloseZoomSetting;
    }
    // Popups, the pause screen and the other states not listed above have no framing of their own.
    return state == Map ? &Band::MapZoomSetting : nullptr;
}

}  // namespace

FIELDS(CameraZoomStager::CamSetting) {
    // The order of the two fields is the order of the values in the data.
    fields.Positional();
    FIELD(CamSize);
    FIELD(Offset);
}

FIELDS(CameraZoomStager::CameraZoomSetting) {
    FIELD(AspectRatio);
    FIELD(ComparisonType);
    FIELD(MapZoomSetting);
    FIELD(CloseZoomSetting);
    FIELD(WorkstationZoomSetting);
    FIELD(OverviewZoomSetting);
}

FIELDS(CameraZoomStager) {
    FIELD(_aspectRatioStageSettings);
    FIELD(_setCameraSize);
}

void CameraZoomStager::Start() {
    if (!_setCameraSize) {
        _setCameraSize = Engine::FindFirst<UI::SetCameraSize>(true);
    }
    if (!_setCameraSize) {
        Engine::Destroy(Owner());
        return;
    }
    GameStateInterpreter::OnStateEnter.Subscribe(this, &CameraZoomStager::Frame);
    ScreenSizeChangeDetector::OnScreenSizeChanged.Subscribe(this, &CameraZoomStager::ChooseBand);
    // The events report later changes only, so the first framing has to be set by hand.
    ChooseBand();
}

void CameraZoomStager::ChooseBand() {
    const float aspectRatio = Engine::Screen::Size().x / Engine::Screen::Size().y;
    // Forgets the old band first. If none fits the new shape, Frame leaves the camera as it is.
    _currentCameraZoomSetting = nullptr;
    for (const Band& band : _aspectRatioStageSettings) {
        // There is no break on purpose of the last-match rule: with bands for above 1.3 and above
        // 2.0, a ratio of 2.2 fits both and ends on the second.
        if (Utils::ExtensionMethods::Compare(aspectRatio, band.AspectRatio, band.ComparisonType)) {
            // Points into the vector, so the settings must not be resized while this is held.
            _currentCameraZoomSetting = &band;
        }
    }
    Frame(GameStateInterpreter::CurrentGameState());
}

void CameraZoomStager::Frame(GameState state) {
    // Remembered even when no band fits, so a later band change under an overlay still knows what
    // to frame.
    _framing = FramingFor(state) ? FramingFor(state) : _framing;
    if (_currentCameraZoomSetting && _setCameraSize) {
        const CamSetting& setting = _currentCameraZoomSetting->*_framing;
        _setCameraSize->BaseSize = setting.CamSize;
        _setCameraSize->XOffset = setting.Offset.x;
        _setCameraSize->YOffset = setting.Offset.y;
    }
}

}  // namespace Mobile
