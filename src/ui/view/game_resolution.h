#pragma once

#include <compare>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/screen.h"

namespace UI {

/// A screen size to choose in the options. The refresh rate does not tell two apart.
struct GameResolution {
    int Width = 0;
    int Height = 0;
    Engine::Resolution Source;

    GameResolution() = default;
    explicit GameResolution(const Engine::Resolution& source)
        : Width(source.Width), Height(source.Height), Source(source) {}

    static GameResolution CurrentResolution();
    /// Those the screen offers and the one in the player's settings, each once, ascending.
    static std::vector<GameResolution> GetAllResolutions();

    std::string ToString() const;
    bool operator==(const GameResolution& other) const { return Width == other.Width && Height == other.Height; }
    std::strong_ordering operator<=>(const GameResolution& other) const {
        return std::pair(Width, Height) <=> std::pair(other.Width, other.Height);
    }
};

}  // namespace UI
