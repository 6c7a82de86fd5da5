#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/random.h"
#include "playtest/bot/hands/hands.h"

namespace Playtest {

/// Plays the game as a person would: it may look at anything on screen, and acts only through its hands.
/// What it does on each screen is a `BotRoutine`.
class Bot {
public:
    explicit Bot(Sandbox& sandbox);

    /// Raised with a routine's name before it acts.
    Engine::Event<std::string_view> OnRoutine;

    Sandbox& Game() const { return _sandbox; }
    Hands& Hand() const { return *_hands; }
    /// The bot's own generator, so that its whims take no draws from the game.
    Engine::Random& Chance() { return _chance; }
    bool IsCareless() const { return _sandbox.Settings().Careless; }

    /// Takes the time that a player needs to read and decide.
    void Think(double seconds) const { _sandbox.RunSeconds(seconds); }
    /// The index of the highest score, or any index if careless. There must be one.
    std::size_t Choose(const std::vector<float>& scores);

    /// Throws `StuckError` once the game has stood still for minutes, or one room has lasted an hour.
    void PlayUntil(const std::function<bool()>& done);

private:
    void Act();
    void WatchProgress();

    Sandbox& _sandbox;
    std::unique_ptr<Hands> _hands;
    Engine::Random _chance;
    std::string_view _lastRoutine = "nothing";
    std::string _place;
    std::string _situation;
    double _placeSince = 0.0;
    double _situationSince = 0.0;
};

/// What lies on top is dealt with first.
/// From the top down. A form is a window above all others that the player opens at any time, such as the problem
/// report.
enum class EBotLayer : std::uint8_t { Form, Interruption, Popup, Screen, Room };

/// What the bot does on one screen. Defining one enrols it:
///
///     const BotRoutine kMap("map", EBotLayer::Room, IsOnMap, WalkToNextRoom);
///
/// `play` does a step or the whole job; it is called again for as long as `applies` holds.
struct BotRoutine {
    BotRoutine(std::string_view name, EBotLayer layer, bool (*applies)(), void (*play)(Bot&)) noexcept;

    /// From the top layer down.
    static std::vector<const BotRoutine*>& All();

    std::string_view Name;
    EBotLayer Layer;
    bool (*Applies)();
    void (*Play)(Bot&);
};

}  // namespace Playtest
