#pragma once

#include "engine/scene/component.h"
#include "gameplay/settings/video_setting.h"

namespace UI {

/// Plays the story's videos over the whole screen.
class IntroVideoPlayer final : public Engine::Component {
    REFLECT(IntroVideoPlayer, Engine::Component);

public:
    /// Ends when the video has finished or was skipped.
    Engine::Task PlayAndWait(Gameplay::EVideoType type);
};

}  // namespace UI
