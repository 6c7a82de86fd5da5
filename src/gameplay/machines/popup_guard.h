#pragma once

#include <limits>

namespace Gameplay {

/// Keeps a machine deaf under a popup and for a moment after, so that the press which closed it does not reach a claw.
class PopupGuard {
public:
    /// To be called in every frame.
    void Watch();
    bool BlocksInput() const;

private:
    double _lastPopupTime = std::numeric_limits<double>::lowest();
};

}  // namespace Gameplay
