#pragma once

#include <vector>

#include "ui/services/service_screen.h"

namespace UI {

class ExposedButton;
class ItemDisplay;

/// The Keeper's door, which opens to three door items and takes all that the run holds.
class SecretBossDoorUI final : public ServiceScreen {
    REFLECT(SecretBossDoorUI, ServiceScreen);

public:
    Engine::Ref<ExposedButton> EnterDoorButton;
    Engine::Ref<ExposedButton> LeaveButton;
    std::vector<Engine::Ref<ItemDisplay>> ItemDisplays;  ///< Door items beyond these count, but do not show.
    bool EnterBossRoom = false;                          ///< The player chose to go through.

    void Init();
    void CleanUp();

protected:
    void OnDisable() override { _isInitialized = false; }
    /// It stays on screen until the room is cleared.
    void Close() override { _isInitialized = false; }

private:
    void Update() override;
    void EnterDoor();

    bool _isInitialized = false;
    bool _openDoor = false;
};

}  // namespace UI
