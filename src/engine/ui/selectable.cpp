/*
 * Keeps the state of an interface control and shows it. Pointer and selection callbacks set flags;
 * `LateUpdate` turns these into a single state and, when it differs from the one last shown,
 * changes the sprite, the tint and the position of `Face`. Enabled controls also stand in one
 * shared list, which automatic navigation searches for the best control in a direction.
 */
#include "engine/ui/selectable.h"

#include "engine/assets/fields.h"
#include "engine/render/sprite.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"

namespace Engine {
namespace {

// Holds plain pointers without owning them: `OnEnable` appends a control and `OnDisable` takes it
// out, so neither may happen while the list is being walked.
std::vector<Selectable*>& EnabledControls() {
    static std::vector<Selectable*> controls;
    return controls;
}

Vec2 VectorOf(EDirection direction) {
    // In the order of `EDirection`, with y pointing up.
    constexpr std::array<Vec2, 4> kVectors{{{-1.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, 1.0f}, {0.0f, -1.0f}}};
    return kVectors.at(static_cast<std::size_t>(direction));
}

/// How far `to` is from `from` for a move that way; nothing unless it lies that way.
std::optional<float> DistanceTowards(const Rect& from, const Rect& to, Vec2 direction) {
    // A control straight ahead wins over a nearer one off to the side.
    constexpr float kSidewaysWeight = 3.0f;
    constexpr float kOffCenterWeight = 0.1f;
    const int across = direction.x != 0.0f ? 1 : 0;
    const Vec2 offset = to.Center() - from.Center();
    const float ahead = glm::dot(offset, direction);
    // The other centre must lie beyond this control's own edge: from one 100 wide, a centre 50 or
    // less to the right does not count. This also rules out the control itself, whose offset is 0.
    if (ahead <= from.Size()[1 - across] / 2.0f) {
        return std::nullopt;
    }
    // The gap is 0 where the two overlap sideways. Going right, a level control 100 ahead scores
    // 100, while one 60 ahead with a gap of 20 and its centre 50 off scores 60 + 60 + 5 = 125 and
    // loses.
    const float gap = std::max({0.0f, to.Min[across] - from.Max[across], from.Min[across] - to.Max[across]});
    return ahead + kSidewaysWeight * gap + kOffCenterWeight * std::abs(offset[across]);
}

}  // namespace

FIELDS(Navigation) {
    fields.Positional();
    FIELD(Mode);
    FIELD(Up);
    FIELD(Down);
    FIELD(Left);
    FIELD(Right);
}

FIELDS(StateSprites) {
    fields.Positional();
    FIELD(Highlighted);
    FIELD(Pressed);
    FIELD(Disabled);
}

FIELDS(StateColors) {
    FIELD(Normal);
    FIELD(Highlighted);
    FIELD(Pressed);
    FIELD(Selected);
    FIELD(Disabled);
    FIELD(Multiplier);
    FIELD(FadeDuration);
}

FIELDS(Selectable) {
    FIELD(Interactable);
    FIELD(Navigation);
    FIELD(TargetGraphic);
    FIELD(Sprites);
    FIELD(Colors);
    FIELD(Face);
    FIELD(PressDepth);
}

void Selectable::Select() {
    EventSystem::SetSelected(&Owner());
}

bool Selectable::HasSelection() const {
    return EventSystem::Selected() == &Owner();
}

Selectable* Selectable::Neighbour(EDirection direction) const {
    if (Navigation.Mode != ENavigation::Explicit) {
        return Navigation.Mode == ENavigation::Automatic ? NearestTowards(direction) : nullptr;
    }
    // Follows the order of `EDirection`, not that of the fields in `Navigation`.
    const std::array neighbours{Navigation.Left, Navigation.Right, Navigation.Up, Navigation.Down};
    Selectable* neighbour = neighbours.at(static_cast<std::size_t>(direction));
    return neighbour && neighbour->IsActiveAndEnabled() ? neighbour : nullptr;
}

Selectable* Selectable::NearestTowards(EDirection direction) const {
    const NavigationScope* scope = Owner().GetInParents<NavigationScope>();
    const Rect from = RectOf(*this).ScreenRect();
    Selectable* nearest = nullptr;
    float nearestDistance = std::numeric_limits<float>::infinity();
    for (Selectable* other : EnabledControls()) {
        // Controls outside any scope have a null one, and so reach each other but none inside a
        // popup.
        if (other->Navigation.Mode == ENavigation::None || !other->IsInteractable() || other->IsDestroyed() ||
            other->Owner().GetInParents<NavigationScope>() != scope) {
            continue;
        }
        const auto distance = DistanceTowards(from, RectOf(*other).ScreenRect(), VectorOf(direction));
        // On a tie, the control enabled first is kept.
        if (distance && *distance < nearestDistance) {
            nearest = other;
            nearestDistance = *distance;
        }
    }
    return nearest;
}

const std::vector<Selectable*>& Selectable::AllEnabled() {
    return EnabledControls();
}

void Selectable::OnSelect(bool byPointer) {
    // A control selected by pointer does not show it, and looks highlighted or normal once
    // released.
    _showsSelection = !byPointer;
}

void Selectable::OnDeselect() {
    _showsSelection = false;
}

void Selectable::OnMove(EDirection direction) {
    if (Selectable* neighbour = Neighbour(direction)) {
        neighbour->Select();
    }
}

void Selectable::OnPointerEnter(const PointerEvent&) {
    _isPointerInside = true;
}

void Selectable::OnPointerExit(const PointerEvent&) {
    _isPointerInside = false;
}

void Selectable::OnPointerDown(const PointerEvent& event) {
    if (!event.IsPrimary()) {
        return;
    }
    // Set even while the control is locked; `CurrentState` puts `Disabled` first, so the press
    // shows only if it is unlocked while held.
    _isPointerDown = true;
    if (IsInteractable() && Navigation.Mode != ENavigation::None) {
        EventSystem::SetSelected(&Owner(), true);
    }
}

void Selectable::OnPointerUp(const PointerEvent& event) {
    // Releasing another button leaves the primary press standing.
    _isPointerDown = _isPointerDown && !event.IsPrimary();
}

void Selectable::OnCreate() {
    RectOf(*this);
}

void Selectable::OnEnable() {
    EnabledControls().push_back(this);
    _showsSelection = HasSelection();
    // With no state shown yet, the update below applies the current one at once and without a
    // fade.
    _shownState.reset();
    LateUpdate();
}

void Selectable::OnDisable() {
    std::erase(EnabledControls(), this);
    // Cleared so that the control does not come back hovered or pressed from before.
    _isPointerInside = _isPointerDown = _showsSelection = false;
    Sink(false);
}

void Selectable::LateUpdate() {
    const EState state = CurrentState();
    // An empty previous state differs from every state, so the first update always shows
    // something.
    if (const std::optional<EState> previous = std::exchange(_shownState, state); previous != state) {
        ShowSprite(state);
        ShowColor(state, previous.has_value());
        Sink(state == EState::Pressed);
    }
}

bool Selectable::LooksPressed() const {
    return _isPointerDown;
}

Selectable::EState Selectable::CurrentState() const {
    if (!IsInteractable()) {
        return EState::Disabled;
    }
    if (LooksPressed()) {
        return EState::Pressed;
    }
    if (_showsSelection) {
        return EState::Selected;
    }
    return _isPointerInside ? EState::Highlighted : EState::Normal;
}

void Selectable::ShowSprite(EState state) const {
    if (const Ref<Image> image = TargetGraphic.As<Image>()) {
        // In the order of `EState`: normal clears the override, and selected shares the
        // highlighted sprite.
        const std::array<const Sprite*, 5> sprites{nullptr, Sprites.Highlighted, Sprites.Pressed, Sprites.Highlighted,
                                                   Sprites.Disabled};
        image->OverrideSprite = sprites.at(static_cast<std::size_t>(state));
    }
}

void Selectable::ShowColor(EState state, bool fade) const {
    if (!Colors || !TargetGraphic) {
        return;
    }
    const std::array colors{Colors->Normal, Colors->Highlighted, Colors->Pressed, Colors->Selected, Colors->Disabled};
    const Color color = colors.at(static_cast<std::size_t>(state)) * Colors->Multiplier;
    // A fade still running would go on writing `StateTint` over the new colour.
    Tweens::Kill(*TargetGraphic);
    if (fade) {
        Tweens::Field(*TargetGraphic, TargetGraphic->StateTint, color, Colors->FadeDuration).UseRealTime();
    } else {
        TargetGraphic->StateTint = color;
    }
}

void Selectable::Sink(bool sunk) {
    // The shift is relative, so it is made once per change: a depth of 4 takes y from 0 to -4 and
    // back. `PressDepth` must therefore not change while the face is sunk.
    if (std::exchange(_isSunk, sunk) != sunk && Face) {
        Face->SetAnchoredPosition(Face->AnchoredPosition() + Vec2(0.0f, sunk ? -PressDepth : PressDepth));
    }
}

}  // namespace Engine
