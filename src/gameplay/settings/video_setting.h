#pragma once

#include <string>

#include "engine/assets/reflect.h"

namespace Gameplay {

enum class EVideoType {
    Intro = 0,
    OutroWin = 1,
    OutroLose = 2,
    SecretBossEntrance = 3,
    KeeperOutroWin = 4,
    KeeperOutroLose = 5,
};

/// A video that the game has. The player skips kinds that the configuration does not list.
struct VideoSetting {
    REFLECT_STRUCT(VideoSetting);

    EVideoType Type = EVideoType::Intro;
    std::string Clip;  ///< The file's name without its ending; the name of `Type` when empty.
};

}  // namespace Gameplay
