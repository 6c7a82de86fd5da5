/*
 * Holds the screen's settings in one file-local state and passes changes on to a display if one is
 * attached. With a display, a new resolution is only requested, and the stored size waits for a
 * call to SetSize; without one it is stored at once.
 */
#include "engine/render/screen.h"

#include <algorithm>

namespace Engine {
namespace {

constexpr Resolution kHeadlessMonitor{1920, 1080, 60};
constexpr Resolution kHeadlessSmallMode{1280, 720, 60};

struct State {
    Engine::Display* Display = nullptr;
    int Width = kHeadlessMonitor.Width;
    int Height = kHeadlessMonitor.Height;
    Vec2 LowerLeftInset{};
    Vec2 UpperRightInset{};
    EWindowMode Mode = EWindowMode::Windowed;
    bool VerticalSync = true;
    int TargetFrameRate = 0;
    int QualityLevel = 0;
};

State state;

}  // namespace

int Screen::Width() {
    return state.Width;
}

int Screen::Height() {
    return state.Height;
}

Vec2 Screen::Size() {
    return {state.Width, state.Height};
}

Rect Screen::SafeArea() {
    // With a 1920 x 1080 screen and insets of (100, 0) and (0, 50), the area runs from (100, 0) to
    // (1920, 1030).
    return {state.LowerLeftInset, Size() - state.UpperRightInset};
}

EWindowMode Screen::WindowMode() {
    return state.Mode;
}

void Screen::SetResolution(int width, int height, EWindowMode mode) {
    // Settings that never held a size hold zeros.
    const bool hasSize = width > 0 && height > 0;
    // Both sides are replaced or neither: 0 x 720 asks for the present size again. The mode
    // changes either way.
    width = hasSize ? width : state.Width;
    height = hasSize ? height : state.Height;
    state.Mode = mode;
    if (state.Display) {
        state.Display->Apply(width, height, mode);
    } else {
        SetSize(width, height);
    }
}

Resolution Screen::CurrentResolution() {
    return state.Display ? state.Display->Current() : kHeadlessMonitor;
}

std::vector<Resolution> Screen::Resolutions() {
    return state.Display ? state.Display->Offered() : std::vector{kHeadlessSmallMode, kHeadlessMonitor};
}

bool Screen::VerticalSync() {
    return state.VerticalSync;
}

void Screen::SetVerticalSync(bool isOn) {
    state.VerticalSync = isOn;
    if (state.Display) {
        state.Display->SetVerticalSync(isOn);
    }
}

int Screen::TargetFrameRate() {
    return state.TargetFrameRate;
}

void Screen::SetTargetFrameRate(int framesPerSecond) {
    state.TargetFrameRate = framesPerSecond;
}

int Screen::QualityLevel() {
    return state.QualityLevel;
}

void Screen::SetQualityLevel(int level) {
    state.QualityLevel = std::max(level, 0);
}

void Screen::SetDisplay(Display* display) {
    state.Display = display;
    // The setting may have been made while no display was attached, so a new one is told of it
    // now.
    SetVerticalSync(state.VerticalSync);
}

void Screen::SetSize(int width, int height) {
    // An unchanged size raises no event. Otherwise both sides are stored first, so that listeners
    // read the new size.
    if (width > 0 && height > 0 && (width != state.Width || height != state.Height)) {
        state.Width = width;
        state.Height = height;
        OnResized.Raise();
    }
}

void Screen::SetSafeInsets(Vec2 lowerLeft, Vec2 upperRight) {
    state.LowerLeftInset = lowerLeft;
    state.UpperRightInset = upperRight;
    // Raised although the size is the same, because the safe area depends on the insets too.
    OnResized.Raise();
}

void Screen::Reset() {
    // The display stays attached, and neither it nor the listeners are told of the restored
    // defaults.
    state = {.Display = state.Display};
}

}  // namespace Engine
