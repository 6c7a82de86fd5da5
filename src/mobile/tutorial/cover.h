#pragma once

#include "engine/core/math.h"

namespace Engine {
class RectTransform;
}

namespace Mobile {

/// Moves and sizes a rectangle, which must lie in another, so that it fills these pixels of the screen.
void CoverScreenRect(Engine::RectTransform& rect, const Engine::Rect& screen);

}  // namespace Mobile
