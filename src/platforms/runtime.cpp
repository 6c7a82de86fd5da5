/*
 * Starts the platform layer once and drives it every frame from a single component that survives
 * scene changes. The first instance builds the handler, settings and progress in a fixed order and
 * publishes them as static members for the rest of the program. A later instance only passes on
 * its scene references and destroys itself. The callbacks compare themselves with Instance, so
 * that a duplicate cannot start, update or release the shared services.
 */
#include "platforms/runtime.h"

#include "engine/app/application.h"
#include "engine/app/frame_loop.h"
#include "engine/assets/fields.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/ui/event_system.h"
#include "gameplay/run/tool_tip.h"
#include "gameplay/settings/game_configuration.h"
#include "platforms/achievements/achievement_system.h"
#include "platforms/audio/music_player.h"
#include "platforms/handlers/android_handler.h"
#include "platforms/handlers/pc_handler.h"
#include "platforms/input/input_map.h"
#include "platforms/news/news_system.h"
#include "platforms/persistency/persistent_progress.h"
#include "platforms/save_settings.h"
#include "platforms/settings/platform_settings.h"
#include "platforms/settings/service_settings.h"
#include "ui/popups/confirmation_popup.h"
#include "ui/popups/input_popup.h"
#include "ui/popups/item_detail_popup.h"
#include "ui/popups/notification_screen.h"

namespace Platforms {
namespace {

// The static members would otherwise carry their values over an engine reset. Instance is not
// touched here, as OnDestroy clears it.
void ForgetProcessState() {
    Runtime::CurrentPlatform = EPlatform::Unknown;
    Runtime::Configuration = nullptr;
    Runtime::PlatformHandler.reset();
    Runtime::Settings.reset();
    Runtime::Progress.reset();
    Runtime::ActiveSaveSettings.reset();
    Runtime::CurrentControlScheme = EControlScheme::Mouse;
}

// The constant exists for its initialiser, which subscribes the reset before any Runtime has been
// created.
[[maybe_unused]] const bool kResetsWithEngine = [] {
    Engine::OnEngineReset().Subscribe(&Runtime::Instance, &ForgetProcessState);
    return true;
}();

}  // namespace

// StartUp dereferences the configuration, input map and services without a test, hence Required.
// The scene references may be empty, and code that uses them has to check.
FIELDS(Runtime) {
    FIELD(ActiveConfiguration).Required();
    FIELD(InputMap).Required();
    FIELD(Services).Required();
    FIELD(MusicPlayer).Required();
    FIELD(MouseToolTip);
    FIELD(ConfirmationPopup);
    FIELD(InputPopup);
    FIELD(ItemDetails);
    FIELD(NotificationScreen);
    FIELD(Camera);
}

FIELDS(SetSettingActive) {}

void Runtime::DeleteCurrentSave() {
    // Call this only after a run has been chosen, because ActiveSaveSettings is null until then.
    PlatformHandler->DeleteSave(ActiveSaveSettings->SaveSlot);
}

EPlatform Runtime::DecideCurrentPlatform() {
    switch (Engine::Application::Platform()) {
        case Engine::ERunningPlatform::Mac:
            return EPlatform::Mac;
        case Engine::ERunningPlatform::Windows:
            return EPlatform::Windows;
        case Engine::ERunningPlatform::Linux:
            return EPlatform::Linux;
        case Engine::ERunningPlatform::IPhone:
            return EPlatform::IPhonePlayer;
        case Engine::ERunningPlatform::Android:
            return EPlatform::Android;
        default:
            return EPlatform::Unknown;
    }
}

std::shared_ptr<PlatformHandler> Runtime::DecidePlatformHandler() {
    switch (CurrentPlatform) {
        case EPlatform::Windows:
        case EPlatform::Mac:
        case EPlatform::Linux:
            return std::make_shared<PCHandler>();
        case EPlatform::Android:
            // Reads the services through Instance, which OnCreate therefore sets before it calls
            // StartUp.
            return std::make_shared<AndroidHandler>(*Instance->Services);
        case EPlatform::IPhonePlayer:
            return std::make_shared<IosHandler>();
        case EPlatform::IPhonePlayerArcade:
            return std::make_shared<IosArcadeHandler>();
        default:
            // An unknown platform still gets a handler, so callers can use PlatformHandler without
            // a null check.
            return std::make_shared<EmptyHandler>();
    }
}

void Runtime::OnCreate() {
    if (Instance) {
        // The references must be copied before the owner is destroyed, since they are read from
        // this component.
        HandOverSceneReferences();
        Engine::Destroy(Owner());
        return;
    }
    Instance = this;
    Engine::KeepAcrossScenes(Owner());
    StartUp();
}

// Empty references are copied too, so that something the new scene lacks does not leave the old
// scene's object in place. MusicPlayer is left out because it stays with the first instance. A new
// scene reference in the class needs a line here as well.
void Runtime::HandOverSceneReferences() const {
    Instance->MouseToolTip = MouseToolTip;
    Instance->Camera = Camera;
    Instance->ItemDetails = ItemDetails;
    Instance->ConfirmationPopup = ConfirmationPopup;
    Instance->InputPopup = InputPopup;
    Instance->NotificationScreen = NotificationScreen;
}

void Runtime::StartUp() {
    // The configuration comes first, since the settings below look up their defaults in it.
    Configuration = ActiveConfiguration;
    Configuration->PreLoadInit();
    InputMap->Apply();

    // The platform selects the handler, and the handler must be ready before progress and
    // settings, which both load and save through it.
    CurrentPlatform = DecideCurrentPlatform();
    PlatformHandler = DecidePlatformHandler();
    PlatformHandler->Init();

    Settings = std::make_shared<PlatformSettings>();
    Progress = std::make_shared<PersistentProgress>();
    Progress->Init();
    Settings->Init();

    AchievementSystem::Init();
    NewsSystem::Init(Services->NewsAddress);
    // Progress has been loaded by now, so the endless unlock task never tests against empty data.
    StartTask(Progress->KeepUnlocksCurrent());
    _firstFrame = true;
}

void Runtime::Start() {
    if (Instance == this) {
        PlatformHandler->OnStart();
    }
}

void Runtime::Update() {
    if (Instance != this) {
        return;
    }
    // Settings->Init() has already set the volumes during StartUp. They are set once more in the
    // first update, and the exchange clears the flag so that this happens a single time.
    if (std::exchange(_firstFrame, false)) {
        Settings->ApplySoundSettings();
    }
    AchievementSystem::UpdateAchievements();
    Engine::Log::Guarded([] { PlatformHandler->Update(); });
    // Runs before the scheme is updated, so a switch found in this frame's input reaches the
    // cursor in the next frame.
    UpdateCursor();
    UpdateControlScheme();
}

void Runtime::UpdateCursor() const {
    const bool usesGamepad = CurrentControlScheme == EControlScheme::Gamepad;
    Engine::Application::SetCursorVisible(!usesGamepad);
    Engine::EventSystem::SetMouseAllowed(!usesGamepad);
    if (usesGamepad && MouseToolTip) {
        MouseToolTip->Hide();
    }
}

void Runtime::OnApplicationQuit() {
    if (Instance == this) {
        // Saving goes through the platform handler, so it has to happen before the handler is
        // released.
        Progress->SaveProgress();
        AchievementSystem::Release();
        PlatformHandler->Release();
    }
}

void Runtime::OnDestroy() {
    // A duplicate is destroyed while the first instance lives on, and must not clear the pointer
    // to it.
    if (Instance == this) {
        Instance = nullptr;
    }
}

void SetSettingActive::Start() {
    // Sets the configuration alone and starts no services. If the scene has no Runtime, the
    // current configuration stays.
    if (const Runtime* runtime = Engine::FindFirst<Runtime>()) {
        Runtime::Configuration = runtime->ActiveConfiguration;
    }
}

}  // namespace Platforms
