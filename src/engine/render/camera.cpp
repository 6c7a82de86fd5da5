/*
 * Keeps the list of enabled cameras and converts points between world, screen and viewport.
 * OnEnable and OnDisable maintain the list that Main and All read. The conversions build on
 * PixelRect and WorldToScreenTransform, worked out anew on each call, so they follow the screen
 * size and the owner's position.
 */
#include "engine/render/camera.h"

#include <algorithm>

#include "engine/assets/fields.h"
#include "engine/render/screen.h"

namespace Engine {
namespace {

std::vector<Camera*> enabledCameras;

}  // namespace

FIELDS(Camera) {
    FIELD(OrthographicSize);
    FIELD(Viewport);
    FIELD(CullingMask);
    FIELD(BackgroundColor);
    FIELD(Depth);
}

Camera* Camera::Main() {
    return enabledCameras.empty() ? nullptr : *std::ranges::min_element(enabledCameras, {}, &Camera::Depth);
}

std::vector<Camera*> Camera::All() {
    std::vector<Camera*> sorted;
    for (Camera* camera : enabledCameras) {
        // Cameras of equal depth stay in the order they were enabled, so Main is also the first of
        // All.
        sorted.insert(std::ranges::upper_bound(sorted, camera->Depth, {}, &Camera::Depth), camera);
    }
    return sorted;
}

void Camera::OnEnable() {
    enabledCameras.push_back(this);
}

void Camera::OnDisable() {
    std::erase(enabledCameras, this);
}

Rect Camera::PixelRect() const {
    return {Viewport.Min * Screen::Size(), Viewport.Max * Screen::Size()};
}

float Camera::Aspect() const {
    return PixelRect().Width() / PixelRect().Height();
}

Affine Camera::WorldToScreenTransform() const {
    const Rect pixels = PixelRect();
    // Half the height is 6.1875 units, so 990 pixels show 12.375 units at 80 pixels each.
    const float pixelsPerUnit = pixels.Height() / (2.0f * OrthographicSize);
    return Affine::From(pixels.Center(), -Owner().Rotation(), Vec2(pixelsPerUnit)) *
           Affine{.Origin = -Owner().Position()};
}

Vec2 Camera::WorldToScreen(Vec2 world) const {
    return WorldToScreenTransform().Point(world);
}

Vec2 Camera::ScreenToWorld(Vec2 screen) const {
    return WorldToScreenTransform().Inverse().Point(screen);
}

Vec2 Camera::WorldToViewport(Vec2 world) const {
    return (WorldToScreen(world) - PixelRect().Min) / PixelRect().Size();
}

Vec2 Camera::ViewportToWorld(Vec2 viewport) const {
    return ScreenToWorld(PixelRect().Min + viewport * PixelRect().Size());
}

}  // namespace Engine
