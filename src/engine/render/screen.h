#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/core/math.h"

namespace Engine {

/// The numbers are stored in the player's settings.
enum class EWindowMode { ExclusiveFullScreen = 0, FullScreenWindow = 1, MaximizedWindow = 2, Windowed = 3 };

struct Resolution {
    int Width = 0;
    int Height = 0;
    int RefreshRate = 0;

    bool operator==(const Resolution&) const = default;
};

/// A real window. Headless runs have none.
class Display {
public:
    virtual ~Display() = default;

    virtual void Apply(int width, int height, EWindowMode mode) = 0;
    virtual void SetVerticalSync(bool isOn) = 0;
    virtual Resolution Current() const = 0;
    virtual std::vector<Resolution> Offered() const = 0;
};

/// What the game is drawn on. Positions are pixels from the lower left corner. Without a display it is 1920 x 1080
/// until told otherwise, and remembers its settings all the same.
class Screen {
public:
    static inline Event<> OnResized;

    static int Width();
    static int Height();
    static Vec2 Size();
    /// The part that no notch or rounded corner hides.
    static Rect SafeArea();

    static EWindowMode WindowMode();
    /// A full-screen or maximised window takes its size from the desktop instead.
    static void SetResolution(int width, int height, EWindowMode mode);
    /// Of the monitor, not of the window.
    static Resolution CurrentResolution();
    static std::vector<Resolution> Resolutions();

    static bool VerticalSync();
    static void SetVerticalSync(bool isOn);
    /// Frames a second; 0 or less is unlimited.
    static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);
    /// 0 draws at the full resolution; each level above takes the next of `RenderSettings::QualityScales`.
    static int QualityLevel();
    static void SetQualityLevel(int level);

    // For the shell, tools and tests.
    static void SetDisplay(Display* display);
    static void SetSize(int width, int height);
    /// Pixels hidden at the left and bottom, and at the right and top.
    static void SetSafeInsets(Vec2 lowerLeft, Vec2 upperRight);
    /// Back to the state of a new process.
    static void Reset();
};

}  // namespace Engine
