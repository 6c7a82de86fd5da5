/*
 * Converts a screen rectangle to the parent's local space and lays the child over it.
 */
#include "mobile/tutorial/cover.h"

#include "engine/ui/rect_transform.h"

namespace Mobile {

void CoverScreenRect(Engine::RectTransform& rect, const Engine::Rect& screen) {
    constexpr Engine::Vec2 kMiddle{0.5f};
    const Engine::RectTransform& parent = *rect.ParentRect();
    const Engine::Rect local{parent.ScreenToLocal(screen.Min), parent.ScreenToLocal(screen.Max)};
    rect.SetAnchors(kMiddle, kMiddle);
    rect.SetPivot(kMiddle);
    // Central anchors measure from the parent's middle, so that is subtracted.
    rect.SetAnchoredPosition(local.Center() - parent.LocalRect().Center());
    // A flipped axis would give a negative size.
    rect.SetSize(glm::abs(local.Size()));
}

}  // namespace Mobile
