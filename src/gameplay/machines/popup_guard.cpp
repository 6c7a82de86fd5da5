/*
 * Notes the real time at which a popup was last seen, and blocks input for 0.1 seconds from then.
 */
#include "gameplay/machines/popup_guard.h"

#include "engine/core/time.h"
#include "gameplay/run/game.h"

namespace Gameplay {
namespace {

constexpr double kDeafSeconds = 0.1;

}  // namespace

void PopupGuard::Watch() {
    if (Game::Instance->IsPopupShown(true)) {
        _lastPopupTime = Engine::Time::RealNow();
    }
}

bool PopupGuard::BlocksInput() const {
    // The initial lowest value makes this difference huge, so input is open before any popup.
    return Engine::Time::RealNow() - _lastPopupTime < kDeafSeconds;
}

}  // namespace Gameplay
