#pragma once

namespace Gameplay {
class EnemySetting;
class PersistentAsset;
}  // namespace Gameplay

namespace Platforms {

/// Tells the player, on the scene's notification screen, what has been unlocked.
class UnlockNotifications {
public:
    /// Only fighters, items and skins are announced.
    static void ShowNotification(const Gameplay::PersistentAsset& asset);
    static void ShowShiny(const Gameplay::EnemySetting& enemy);
};

}  // namespace Platforms
