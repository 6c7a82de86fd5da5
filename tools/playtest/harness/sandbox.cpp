/*
 * Drives the engine frame by frame with a fixed step, and derives both the time and the calendar
 * from the number of frames run. The constructor hooks the sandbox into global engine services
 * such as the clock, the log and the scene events, and the destructor unhooks it. Waiting of every
 * kind comes down to `RunFrames`, on which `RunSeconds`, `RunUntil` and `Await` build. `Attempt`
 * sums up a piece of play from the errors logged and a possible `StuckError`. `Quit` resets the
 * engine and prepares the device again, so that `Launch` can follow on the same data folder.
 */
#include "playtest/harness/sandbox.h"

#include <unistd.h>

#include "engine/app/application.h"
#include "engine/app/frame_loop.h"
#include "engine/app/preferences.h"
#include "engine/assets/content_library.h"
#include "engine/assets/localization.h"
#include "engine/core/date_time.h"
#include "engine/core/enums.h"
#include "engine/core/log.h"
#include "engine/core/paths.h"
#include "engine/core/random.h"
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "platforms/persistency/persistent_progress.h"
#include "platforms/runtime.h"

namespace Playtest {
namespace {

constexpr Engine::Vec2Int kDesktopSize{1920, 1080};
constexpr Engine::Vec2Int kPhoneSize{2400, 1080};

/// An ordinary day, outside every season.
Engine::DateTime FirstMoment() {
    return {2031, 6, 11, 9};
}

}  // namespace

// The process id in the folder's name keeps jobs that run side by side out of each other's saves.
// Ids are reused, so a folder left behind under the same name is cleared first.
Sandbox::Sandbox(Options options, int seed)
    : _options(std::move(options)),
      _seed(seed),
      _dataFolder(std::filesystem::temp_directory_path() / fmt::format("tin-talon-sandbox-{}", getpid())) {
    std::filesystem::remove_all(_dataFolder);
    std::filesystem::create_directories(_dataFolder);
    // As the game does, so that memory is measured as a player's game uses it.
    Engine::Application::ReturnLargeBlocksWhenFreed();
    Engine::Random::SetEntropy(seed);
    // The calendar moves only with the frames: after 3600 of them it reads one minute past nine.
    // The function holds `this`, which is why the destructor replaces it.
    Engine::DateTime::SetClock([this] { return FirstMoment().AddSeconds(Seconds()); });
    Engine::Log::OnMessage().Subscribe(this, [this](const Engine::LogMessage& message) {
        if (message.Level >= Engine::ELogLevel::Error) {
            _errors.push_back(message.Text);
        }
    });
    SetUpDevice();
}

Sandbox::~Sandbox() {
    Engine::ResetEngine();
    Engine::Log::OnMessage().Unsubscribe(this);
    Engine::Scenes::OnSceneLoaded().Unsubscribe(&SkipsTutorial);
    Engine::DateTime::SetClock({});
    // Cancels the alarm still pending from `RunFrames`, which could otherwise kill the process
    // after the sandbox is gone.
    alarm(0);
    Engine::Application::SetPlatform(Engine::ERunningPlatform::Linux);
    Engine::Scenes::UsePhoneScenes(false);
    // With an error code the removal reports failure instead of throwing, which a destructor must
    // not do.
    std::error_code ignored;
    std::filesystem::remove_all(_dataFolder, ignored);
}

void Sandbox::SetUpDevice() const {
    using Engine::ERunningPlatform;
    Engine::Application::SetPlatform(_options.Phone ? ERunningPlatform::Android : ERunningPlatform::Linux);
    Engine::Application::SetDataFolder(_dataFolder);
    Engine::Preferences::Reset();
    Engine::Scenes::UsePhoneScenes(_options.Phone);
    // A size that was asked for wins over the default of either device.
    const Engine::Vec2Int size = _options.Size.value_or(_options.Phone ? kPhoneSize : kDesktopSize);
    Engine::Screen::SetSize(size.x, size.y);
    // Runs again after `Quit`, so the old subscription is dropped before a new one is made. The
    // key is a member's address instead of `this`, because `StartRun` subscribes to the same event
    // under the sandbox's own address and then removes that key.
    Engine::Scenes::OnSceneLoaded().Unsubscribe(&SkipsTutorial);
    Engine::Scenes::OnSceneLoaded().Subscribe(&SkipsTutorial, [this](const std::string&) { SkipTutorialIfWanted(); });
}

void Sandbox::SkipTutorialIfWanted() const {
    // Asked at each scene load, so a change to `SkipsTutorial` takes effect from the next scene
    // on.
    if (_options.Phone && SkipsTutorial && Platforms::Runtime::Progress) {
        Platforms::Runtime::Progress->ProgressData.CompletedTutorialStates =
            Engine::EnumValues<Mobile::TutorialState>();
    }
}

void Sandbox::Launch() {
    OpenScene(Engine::Scenes::NameAt(0));
}

void Sandbox::OpenScene(std::string_view name) {
    Engine::Scenes::Load(name);
    // One frame runs before the language is set and another after it, so opening a scene moves the
    // clock by two frames.
    RunFrames();
    ApplyLanguage();
    RunFrames();
}

void Sandbox::ApplyLanguage() const {
    if (!_options.Language.empty() && !Engine::Localization::SetLanguage(_options.Language)) {
        throw std::invalid_argument("the game has no language '" + _options.Language + "'");
    }
}

void Sandbox::Quit() {
    // The game hears of the end before the engine is reset, while its objects are still there to
    // react. The frame count is kept, so the calendar does not jump back for the next launch.
    Engine::Application::AnnounceQuit();
    Engine::ResetEngine();
    SetUpDevice();
}

void Sandbox::RunFrames(int count) {
    // A frame that never ends kills the process, rather than holding up whoever waits for it.
    constexpr unsigned kLongestFrameSeconds = 120;
    constexpr int kFramesBetweenAlarms = 64;
    for (int i = 0; i < count; ++i) {
        // Renewed at frames 0, 64, 128 and so on. The alarm counts real seconds, not played ones,
        // and its signal ends the process by default, so it is the whole batch of 64 frames that
        // has to finish within the limit.
        if (_frames++ % kFramesBetweenAlarms == 0) {
            alarm(kLongestFrameSeconds);
        }
        Engine::RunFrame(kFrame);
        OnFrame.Raise();
    }
}

void Sandbox::RunSeconds(double seconds) {
    // Rounded, because a division such as 0.35 / (1/60) may land a hair beside 21 and truncation
    // could lose a frame.
    RunFrames(Engine::RoundToInt(seconds / kFrame));
}

bool Sandbox::RunUntil(const std::function<bool()>& condition, double seconds) {
    const double deadline = Seconds() + seconds;
    // The condition is tested before each frame, so one that already holds costs no time, and it
    // gets a last test after the final frame. It may act as well as look, as the slot machine's
    // chapter does.
    while (!condition()) {
        if (Seconds() >= deadline) {
            return false;
        }
        RunFrames();
    }
    return true;
}

void Sandbox::Await(std::string_view what, const std::function<bool()>& condition, double seconds) {
    if (!RunUntil(condition, seconds)) {
        throw StuckError(fmt::format("waited {} s for {}", seconds, what));
    }
}

// Only `StuckError` is caught here; other exceptions pass through to the caller.
std::optional<std::string> Sandbox::Attempt(const std::function<void()>& play) {
    std::optional<std::string> failure;
    try {
        play();
    } catch (const StuckError& error) {
        fmt::print(stderr, "seed {}: {}\n", _seed, error.what());
        failure = "stuck";
    }
    // Logged errors outrank being stuck, and those from before `play` count too, since the list
    // covers the sandbox's whole life.
    return _errors.empty() ? failure : "error";
}

bool LoadGameContent() {
    Engine::ContentLibrary& content = Engine::Content();
    if (!content.IsLoaded()) {
        content.Load(Engine::Paths::Content(), Engine::Paths::Baked());
        for (const Engine::ContentError& error : content.Errors()) {
            fmt::print(stderr, "{}\n", error.ToString());
        }
    }
    // A later call loads and prints nothing, but still answers false if the first load found
    // errors.
    return content.Errors().empty();
}

}  // namespace Playtest
