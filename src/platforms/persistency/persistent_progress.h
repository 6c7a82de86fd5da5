#pragma once

#include "engine/tasks/task.h"
#include "platforms/persistency/persistent_game_data.h"

namespace Platforms {

/// Holds the player's progress for the life of the process.
class PersistentProgress {
public:
    PersistentGameData ProgressData;

    void Init();
    void LoadProgress();
    void SaveProgress() const;

    /// Hands out the rewards of won runs that the player does not have yet, one fighter a frame.
    Engine::Task CheckUnlocksOnStart();
    /// Tests every unlock condition at once, for a run that will be gone before its turn comes.
    void UnlockWhatWasEarned();
    /// Never ends: tests one unlock condition a frame, then the four collections, and starts over.
    Engine::Task KeepUnlocksCurrent();
};

}  // namespace Platforms
