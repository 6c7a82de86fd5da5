/*
 * Carries a game from process start to exit code. `Play` loads the content, opens the window,
 * connects the devices and runs frames until a quit is requested; components are then told and the
 * engine is reset while window and devices still exist. Each turn of the loop pumps events, runs
 * one frame with the measured time and sleeps until the next is due. Errors travel as exceptions
 * to `RunInWindow`, which tells the player and returns a failure code.
 */
#include "engine/app/shell.h"

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <stdexcept>
#include <string>
#include <thread>

#include <SDL.h>
#include <fmt/format.h>
#include <unistd.h>

#include "engine/app/application.h"
#include "engine/app/devices.h"
#include "engine/app/frame_loop.h"
#include "engine/app/window.h"
#include "engine/assets/content_library.h"
#include "engine/core/log.h"
#include "engine/core/paths.h"
#include "engine/render/bitmap.h"
#include "engine/render/render_settings.h"
#include "engine/render/sprite.h"
#include "engine/scene/scenes.h"

namespace Engine {
namespace {

using Clock = std::chrono::steady_clock;
using Duration = std::chrono::duration<double>;

// Used while the window is minimised or hidden: the game goes on, but draws nothing.
constexpr int kHiddenFrameRate = 20;

/// Seconds since the process began, to a hundredth, as the kernel counts them.
double SecondsSinceProcessStart() {
    std::ifstream stat("/proc/self/stat");
    std::string field;
    // The start time is the 22nd field; the second, the command's name in brackets, holds no blank for our names.
    for (int index = 1; index < 22; ++index) {
        stat >> field;
    }
    unsigned long long startTicks = 0;
    stat >> startTicks;
    timespec sinceBoot{};
    // This clock includes time spent suspended, as the kernel's start time does.
    clock_gettime(CLOCK_BOOTTIME, &sinceBoot);
    const double now = static_cast<double>(sinceBoot.tv_sec) + static_cast<double>(sinceBoot.tv_nsec) * 1e-9;
    // With 100 ticks a second, a start at tick 12345 is 123.45 s after boot; at 124.07 s the
    // process is 0.62 s old.
    return now - static_cast<double>(startTicks) / static_cast<double>(sysconf(_SC_CLK_TCK));
}
constexpr std::size_t kErrorsTold = 8;

void LoadContent() {
    if (Content().Load(Paths::Content(), Paths::Baked())) {
        return;
    }
    const std::vector<ContentError>& errors = Content().Errors();
    std::string message = "The game's files are damaged:";
    for (std::size_t index = 0; index < std::min(errors.size(), kErrorsTold); ++index) {
        message += "\n  " + errors[index].ToString();
    }
    // With 11 errors, 8 are listed and the last line speaks of 3 more; with exactly 8 there is no
    // such line.
    if (errors.size() > kErrorsTold) {
        message += fmt::format("\n  and {} more; content-check lists them all.", errors.size() - kErrorsTold);
    }
    throw std::runtime_error(message);
}

void PumpEvents(const Window& window, Devices& devices) {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        if (event.type == SDL_WINDOWEVENT) {
            // Done at once, so that pointer events later in the same batch are scaled to the new
            // size.
            window.UpdateScreenSize();
        }
        devices.HandleEvent(event, Screen::Size());
    }
}

void RunUntilQuit(const Window& window, Devices& devices) {
    Clock::time_point lastFrame = Clock::now();
    Clock::time_point due = lastFrame;
    bool hasShownAPicture = false;
    while (!Application::IsQuitRequested()) {
        PumpEvents(window, devices);
        // Asked once, so that drawing and pacing agree within a frame.
        const bool isVisible = window.IsVisible();
        const Clock::time_point now = Clock::now();
        // The exchange hands over the previous start and stores this one, so a frame lasts from
        // start to start, with the sleep included.
        RunFrame(Duration(now - std::exchange(lastFrame, now)).count(), [&] {
            if (isVisible) {
                window.Present();
                if (!std::exchange(hasShownAPicture, true)) {
                    Log::Info("Showed the first picture {:.2f} s after the start", SecondsSinceProcessStart());
                }
            }
        });
        // Counting from when the frame was due, not from when it began, keeps late wake-ups from adding up.
        if (const int rate = isVisible ? Screen::TargetFrameRate() : kHiddenFrameRate; rate > 0) {
            // At 50 frames a second the step is 20 ms. If a frame was due at 100 and is finished
            // at 112, the loop sleeps until 120; finished at 150, it goes on at once and counts
            // from 150, with no burst of frames to catch up.
            due = std::max(due + std::chrono::duration_cast<Clock::duration>(Duration(1.0 / rate)), Clock::now());
            std::this_thread::sleep_until(due);
        }
    }
}

void Play(Vec2Int windowSize) {
    // Has to come before the content, whose loading makes the first large blocks.
    Application::ReturnLargeBlocksWhenFreed();
    LoadContent();
    const RenderSettings& settings = RenderSettings::Get();
    Window window(settings.WindowTitle, windowSize);
    if (settings.WindowIcon) {
        window.SetIcon(settings.WindowIcon->Pixels());
    }
    // Declared after the window, so it is destroyed before it.
    Devices devices;
    Scenes::Load(0);
    RunUntilQuit(window, devices);
    Application::AnnounceQuit();
    ResetEngine();
}

void TellPlayer(const char* message) {
    fmt::print(stderr, "{}\n", message);
    // A box would hold up a script for ever; it is for players who started the game from a menu and see no output.
    if (std::getenv("TERM") == nullptr && std::getenv("XDG_CURRENT_DESKTOP") != nullptr) {
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "The game cannot run", message, nullptr);
    }
}

}  // namespace

int RunInWindow(Vec2Int windowSize) {
    int exitCode = EXIT_SUCCESS;
    try {
        Play(windowSize);
    } catch (const std::exception& error) {
        // Unwinding has already destroyed the devices and the window by the time the message is
        // shown.
        TellPlayer(error.what());
        exitCode = EXIT_FAILURE;
    }
    SDL_Quit();
    return exitCode;
}

}  // namespace Engine
