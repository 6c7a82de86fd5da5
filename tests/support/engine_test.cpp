/*
 * Gives a test a fixed random seed and its own data folder, and steps frames by hand instead of by
 * the wall clock. The constructor subscribes to the log and collects errors, which the destructor
 * turns into test failures.
 */
#include "support/engine_test.h"

#include <unistd.h>

#include "engine/app/application.h"
#include "engine/app/frame_loop.h"
#include "engine/assets/content_library.h"
#include "engine/core/date_time.h"
#include "engine/core/log.h"
#include "engine/core/random.h"

EngineTest::EngineTest() {
    Engine::Random::SetEntropy(1);
    Engine::Application::SetDataFolder(ScratchFolder() / "data");
    Engine::Log::OnMessage().Subscribe(this, [this](const Engine::LogMessage& message) {
        if (message.Level >= Engine::ELogLevel::Error) {
            _errors.push_back(message.Text);
        }
    });
}

EngineTest::~EngineTest() {
    // The log subscription outlives the reset, so errors logged during teardown still count.
    Engine::ResetEngine();
    Engine::Application::SetPlatform(Engine::ERunningPlatform::Linux);
    Engine::DateTime::SetClock({});
    std::filesystem::remove_all(ScratchFolder());
    Engine::Log::OnMessage().Unsubscribe(this);
    for (const std::string& error : _errors) {
        ADD_FAILURE() << "Logged: " << error;
    }
}

std::filesystem::path EngineTest::ScratchFolder() {
    // The process id keeps test programs that run at the same time out of each other's files.
    return std::filesystem::temp_directory_path() / fmt::format("tin-talon-test-{}", getpid());
}

void EngineTest::RunFrames(int count) {
    for (int i = 0; i < count; ++i) {
        Engine::RunFrame(kFrame);
    }
}

void EngineTest::RunSeconds(double seconds) {
    RunFrames(Engine::RoundToInt(seconds / kFrame));
}

bool EngineTest::RunUntil(const std::function<bool()>& condition, double seconds) {
    // The condition is checked before each frame, so one that already holds runs none. The default
    // 10 seconds allow 600 frames.
    for (int frames = Engine::RoundToInt(seconds / kFrame); frames > 0 && !condition(); --frames) {
        RunFrames();
    }
    return condition();
}

Engine::SceneObject& EngineTest::Spawn(const std::string& yaml) {
    return *Engine::Instantiate(&Engine::Content().AddTemplate(yaml));
}
