#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace Playtest {

enum class EInputKind : std::uint8_t { Mouse, Gamepad, Touch };

/// What the command line asks for. Each command reads the part that its help text names.
struct Options {
    std::vector<int> Seeds{1};
    std::string Fighter;  ///< An asset name; "all" takes them in turn by seed; empty leaves the menu's choice.
    int Debt = 0;
    EInputKind Input = EInputKind::Mouse;
    bool Phone = false;
    bool Careless = false;
    int EndlessTo = 0;  ///< Play on after a win, up to this floor.
    double Minutes = 1.0;
    std::filesystem::path Out;  ///< The folder for screenshots; none are taken without one.
    std::optional<Engine::Vec2Int> Size;
    std::string Language;
    std::string Only;  ///< Keeps the chapters, claws or cases whose name contains this.
    int Jobs = 0;      ///< Processes side by side; 0 is one for each core.
    bool Verbose = false;

    /// Throws `std::invalid_argument` for anything it does not understand.
    static Options Parse(std::span<const std::string> arguments);
};

}  // namespace Playtest
