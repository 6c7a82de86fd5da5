/*
 * Spawns the platform runtime from its template with a test's own fields, and ends it by
 * announcing the quit before resetting the engine.
 */
#include "support/platform_test.h"

#include "engine/app/frame_loop.h"

void PlatformTest::Launch(const std::string& runtimeFields) {
    Spawn("{Template: templates/platform/runtime, Runtime: {" + runtimeFields + "}}");
}

void PlatformTest::LaunchPhone(const std::string& runtimeFields) {
    // Set before the spawn, so the runtime starts up as on a phone.
    Engine::Application::SetPlatform(Engine::ERunningPlatform::Android);
    Launch(runtimeFields);
}

void PlatformTest::Quit() {
    Engine::Application::AnnounceQuit();
    Engine::ResetEngine();
}
