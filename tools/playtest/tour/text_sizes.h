#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Engine {
class Graphic;
}

namespace Playtest {

/// Letters drawn lower than this, on a screen 1080 pixels high, are too small to read comfortably.
inline constexpr float kSmallestLegibleText = 22.0f;

/// A label, or a picture of a key or gamepad button, which letters its name.
struct DrawnText {
    const Engine::Graphic* Graphic = nullptr;
    std::string Text;  ///< For a picture, its name.
    float Pixels = 0.0f;
};

/// The height at which a text is drawn is its font size in screen pixels, scaled by 1080 over the screen's height, so
/// that a text counts alike at any resolution. For a label that is the size of its smallest letter after auto-size
/// and `<size>` tags, times the screen pixels that one unit of its box covers upright (canvas scaling and every scale
/// above it). A key or button picture counts as lettered at 26/48 of the height it is drawn at.
/// Only what shows counts: enabled and active, not faded to nothing, not wholly outside the screen or a clipping
/// rectangle above it, and with a letter to show.
std::vector<DrawnText> AllDrawnTexts();

/// The smallest of `AllDrawnTexts`, if any text shows at all.
std::optional<DrawnText> SmallestDrawnText();

/// One line for each text drawn below `kSmallestLegibleText`.
std::vector<std::string> FindSmallTexts();

}  // namespace Playtest
