/*
 * Scrolls a content rectangle within a viewport by drag, wheel or scrollbar. The input handlers
 * move the content through SetOffset, which keeps it within bounds. Once a frame LateUpdate
 * settles the layout, lets flung content glide, and reports a changed position or range to the
 * bars and then to listeners.
 */
#include "engine/ui/controls/scroll_view.h"

#include "engine/assets/fields.h"
#include "engine/core/time.h"
#include "engine/ui/layout/layout.h"

namespace Engine {
namespace {

/// The share of its speed that flung content keeps after a second.
constexpr float kGlide = 0.02f;
// The glide only ever shrinks by a factor, so it needs a floor to come to rest.
constexpr float kRestingSpeed = 5.0f;
/// How quickly the measured speed follows the finger; a single frame's movement is too noisy to fling with.
constexpr float kSpeedResponse = 15.0f;
constexpr float kSmallestHandle = 0.1f;

}  // namespace

FIELDS(ScrollView) {
    FIELD(Content).Required();
    FIELD(Horizontal);
    FIELD(Vertical);
    FIELD(HorizontalScrollbar);
    FIELD(VerticalScrollbar);
    FIELD(WheelStep);
}

// An offset of 0 lines up the lower left corners, so y runs from 0 at the bottom to 1 at the top.
Vec2 ScrollView::NormalizedPosition() const {
    const Vec2 travel = Travel();
    const Vec2 offset = Offset();
    // Content that fits rests at the upper left.
    return {InverseLerp(0.0f, travel.x, offset.x), travel.y > 0.0f ? InverseLerp(0.0f, travel.y, offset.y) : 1.0f};
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    // The travel depends on sizes that a pending layout may still change.
    Layout::Settle();
    _velocity = {};
    SetOffset(position * Travel());
}

void ScrollView::OnScroll(const PointerEvent& event) {
    // A wheel moves a view that only scrolls sideways too.
    const Vec2 notches = Vertical ? event.Scroll : Vec2(event.Scroll.x - event.Scroll.y, 0.0f);
    _velocity = {};
    SetOffset(Offset() + notches * WheelStep);
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    // With nothing to scroll, the press stays with whatever it was on.
    if (!(Horizontal && Travel().x > 0.0f) && !(Vertical && Travel().y > 0.0f)) {
        event.PassOn();
        return;
    }
    _isDragged = true;
    _velocity = {};
    // Starts from where the press began, so the first drag step includes the movement made before
    // the drag was recognised.
    _dragPoint = Viewport().ScreenToLocal(event.PressPosition);
}

void ScrollView::OnDrag(const PointerEvent& event) {
    const Vec2 point = Viewport().ScreenToLocal(event.Position);
    // Old minus new: a finger going from 100 to 110 lowers the offset by 10, which moves the
    // content 10 to the right.
    const Vec2 step = std::exchange(_dragPoint, point) - point;
    // Together with the decay in Coast this averages the speed: 10 units a frame at 60 frames a
    // second settles around 600.
    _velocity += step * kSpeedResponse;
    SetOffset(Offset() + step);
}

void ScrollView::OnCreate() {
    for (const int axis : {0, 1}) {
        if (Scrollbar* bar = BarOf(axis)) {
            bar->OnValueChanged.Subscribe(this, [this, axis](float value) {
                // ShowOnBars sets the bars' values itself; without this check that would scroll
                // the view again and stop its glide.
                if (!_isSettingBars) {
                    Vec2 position = NormalizedPosition();
                    position[axis] = value;
                    SetNormalizedPosition(position);
                }
            });
        }
    }
}

void ScrollView::OnDisable() {
    _isDragged = false;
    _velocity = {};
}

void ScrollView::LateUpdate() {
    Layout::Settle();
    Coast();
    const Vec2 position = NormalizedPosition();
    // Travel is compared too, as content can grow while the position stays the same, and the
    // handles must then change size.
    if (position != _reportedPosition || Travel() != _reportedTravel) {
        _reportedPosition = position;
        _reportedTravel = Travel();
        ShowOnBars();
        OnValueChanged.Raise(position);
    }
}

Vec2 ScrollView::Travel() const {
    return glm::max(Content->Size() - Viewport().Size(), 0.0f);
}

Vec2 ScrollView::Offset() const {
    return Viewport().LocalRect().Min - (Content->Owner().LocalPosition() + Content->LocalRect().Min);
}

void ScrollView::SetOffset(Vec2 offset) {
    constexpr float kTolerance = 0.001f;
    const Vec2 excess = Content->Size() - Viewport().Size();
    // Content shorter than the view is held to the top: 300 in 400 gives an offset of -100, which
    // lifts it by 100.
    const Vec2 allowed(Clamp(offset.x, 0.0f, Travel().x), excess.y > 0.0f ? Clamp(offset.y, 0.0f, excess.y) : excess.y);
    const Vec2 shift = (Offset() - allowed) * Vec2(Horizontal, Vertical);
    if (glm::length(shift) > kTolerance) {
        Content->SetAnchoredPosition(Content->AnchoredPosition() + shift);
    }
}

void ScrollView::Coast() {
    const float seconds = Time::RealDelta();
    // Raising to the power of the elapsed time makes the glide independent of the frame rate: half
    // a second keeps 0.14, and two halves keep 0.02.
    _velocity *= _isDragged ? std::exp(-kSpeedResponse * seconds) : std::pow(kGlide, seconds);
    if (glm::length(_velocity) < kRestingSpeed) {
        _velocity = {};
    }
    // Also at rest, to pull back content that has shrunk.
    SetOffset(Offset() + (_isDragged ? Vec2(0.0f) : _velocity * seconds));
}

void ScrollView::ShowOnBars() {
    _isSettingBars = true;
    for (const int axis : {0, 1}) {
        if (Scrollbar* bar = BarOf(axis)) {
            const bool isNeeded = Scrolls(axis) && Travel()[axis] > 0.0f;
            bar->Owner().SetActive(isNeeded);
            // Content 20 times as long as the view would get a handle of 0.05, so it is raised to
            // 0.1.
            bar->SetSize(isNeeded ? std::max(Viewport().Size()[axis] / Content->Size()[axis], kSmallestHandle) : 1.0f);
            bar->SetValue(_reportedPosition[axis]);
        }
    }
    _isSettingBars = false;
}

}  // namespace Engine
