#pragma once

#include "mobile/services/cloud/game_services_handler.h"
#include "platforms/handlers/android_handler.h"
#include "support/platform_test.h"

/// Several phones of one player, which share a cloud folder. One of them runs at a time.
class CloudTest : public PlatformTest {
protected:
    /// More than any exchange with the service takes.
    static constexpr int kServiceFrames = 12;

    static Platforms::AndroidHandler& Phone() {
        return dynamic_cast<Platforms::AndroidHandler&>(*Platforms::Runtime::PlatformHandler);
    }
    static Mobile::GameServicesHandler& Service() { return Phone().GameServices(); }
    static std::filesystem::path CloudFolder() { return ScratchFolder() / "cloud"; }

    static void PickUpPhone(const char* name) {
        Quit();
        Engine::Application::SetDataFolder(ScratchFolder() / name);
        LaunchPhone("Services: {CloudFolder: '" + CloudFolder().string() +
                    "', WelcomeAchievementId: welcome, AchievementIds: [first, second]}");
        RunFrames(kServiceFrames);
    }

    static void SignInOn(const char* name) {
        PickUpPhone(name);
        if (!Phone().IsAuthenticated()) {
            Phone().SignInOrShowAchievements();
            RunFrames(kServiceFrames);
        }
    }
};
