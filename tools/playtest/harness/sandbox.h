#pragma once

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "playtest/harness/options.h"

namespace Playtest {

/// Something that was waited for did not happen.
class StuckError final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The whole game without a window: a virtual clock and calendar, chance that repeats from one seed, and a throwaway
/// data folder. There can be one at a time; content must be loaded.
class Sandbox {
public:
    static constexpr double kFrame = 1.0 / 60.0;

    /// Takes the platform, the screen size and the language from `options`. No scene is loaded yet.
    explicit Sandbox(Options options = {}, int seed = 1);
    ~Sandbox();
    Sandbox(const Sandbox&) = delete;
    Sandbox& operator=(const Sandbox&) = delete;

    /// Raised after every frame.
    Engine::Event<> OnFrame;

    /// Whether a phone's scenes find every step of the tutorial completed.
    bool SkipsTutorial = true;

    const Options& Settings() const { return _options; }
    int Seed() const { return _seed; }

    /// Starts the game as its executable does, with the first scene.
    void Launch();
    /// Loads a scene and runs its first frame.
    void OpenScene(std::string_view name);
    /// Ends the process as far as the game can tell; the data folder stays for the next `Launch`.
    void Quit();

    void RunFrames(int count = 1);
    void RunSeconds(double seconds);
    /// False if the condition still does not hold after so many seconds of play (frames of 1/60 s).
    bool RunUntil(const std::function<bool()>& condition, double seconds = 30.0);
    /// The same, but throws `StuckError` naming what was waited for.
    void Await(std::string_view what, const std::function<bool()>& condition, double seconds = 30.0);

    /// Runs `play`, and answers how it failed, if it did: "error" after a logged one, or else "stuck".
    std::optional<std::string> Attempt(const std::function<void()>& play);

    /// The time a player would have spent so far.
    double Seconds() const { return static_cast<double>(_frames) * kFrame; }
    /// The errors and exceptions logged so far.
    const std::vector<std::string>& Errors() const { return _errors; }

private:
    void SetUpDevice() const;
    void SkipTutorialIfWanted() const;
    void ApplyLanguage() const;

    Options _options;
    int _seed;
    std::filesystem::path _dataFolder;
    std::int64_t _frames = 0;
    std::vector<std::string> _errors;
};

/// Loads the game's content if that is still to do, and prints its errors. False if it has any.
bool LoadGameContent();

}  // namespace Playtest
