#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "mobile/game_state/game_state.h"
#include "utils/comparison_type.h"

namespace UI {
class SetCameraSize;
}

namespace Mobile {

/// Frames the camera for what is shown and for the shape of the screen. Under an overlay the framing stays.
class CameraZoomStager final : public Engine::Component {
    REFLECT(CameraZoomStager, Engine::Component);

    /// Written as `[size, [x, y]]`.
    struct CamSetting {
        REFLECT_STRUCT(CamSetting);

        float CamSize = 11.0f;
        Engine::Vec2 Offset{0.0f};
    };

    /// The framings for the screens whose aspect ratio compares so with `AspectRatio`. The last that fits holds.
    struct CameraZoomSetting {
        REFLECT_STRUCT(CameraZoomSetting);

        float AspectRatio = 0.0f;
        Utils::EComparisonType ComparisonType = Utils::EComparisonType::GreaterThan;
        CamSetting MapZoomSetting;
        CamSetting CloseZoomSetting;
        CamSetting WorkstationZoomSetting;
        CamSetting OverviewZoomSetting;
    };

private:
    void Start() override;
    void ChooseBand();
    void Frame(GameState state);

    std::vector<CameraZoomSetting> _aspectRatioStageSettings;
    Engine::Ref<UI::SetCameraSize> _setCameraSize;
    const CameraZoomSetting* _currentCameraZoomSetting = nullptr;
    CamSetting CameraZoomSetting::* _framing = &CameraZoomSetting::CloseZoomSetting;
};

}  // namespace Mobile
