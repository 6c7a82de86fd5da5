/*
 * Plays the desktop game, starting from a 1920 by 1080 window.
 */
#include "engine/app/shell.h"

int main() {
    constexpr Engine::Vec2Int kWindowSize{1920, 1080};
    return Engine::RunInWindow(kWindowSize);
}
