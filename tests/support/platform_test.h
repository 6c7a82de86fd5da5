#pragma once

#include <filesystem>
#include <string>

#include "engine/app/application.h"
#include "gameplay/settings/game_configuration.h"
#include "platforms/persistency/persistent_progress.h"
#include "platforms/runtime.h"
#include "platforms/settings/platform_settings.h"
#include "support/engine_test.h"

/// Starts and stops the platform layer with the game's own configuration, without any scene.
class PlatformTest : public EngineTest {
protected:
    /// `runtimeFields` is laid over the `Runtime` of its template, as in "Services: {NewsAddress: ...}".
    static void Launch(const std::string& runtimeFields = "");
    static void LaunchPhone(const std::string& runtimeFields = "");
    /// Ends the process as far as the game can tell. The files stay.
    static void Quit();

    static const Gameplay::GameConfiguration& Configuration() { return *Platforms::Runtime::Configuration; }
    static Platforms::PersistentGameData& Progress() { return Platforms::Runtime::Progress->ProgressData; }
    static Platforms::SettingsData& Settings() { return Platforms::Runtime::Settings->ActiveSettings; }
    static std::filesystem::path DataFile(const char* name) { return Engine::Application::DataFolder() / name; }
};
