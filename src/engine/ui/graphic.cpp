/*
 * Does the work that graphics share: listing the enabled ones, testing hits, fading, and choosing
 * the colour and transform for the derived class's `Paint`. The canvas and the chain of groups are
 * remembered between calls and forgotten when a parent changes. `Draw` serves graphics outside a
 * canvas and does nothing for the others, which would otherwise be drawn twice.
 */
#include "engine/ui/graphic.h"

#include "engine/assets/fields.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/sprite.h"
#include "engine/ui/canvas.h"

namespace Engine {
namespace {

std::vector<Graphic*>& EnabledGraphics() {
    static std::vector<Graphic*> graphics;
    return graphics;
}

bool IsClippedAt(const SceneObject& object, const Canvas& canvas, Vec2 world) {
    // Checks the clips of the ancestors up to and including the canvas, but not one on the object
    // itself. It relies on the canvas being on or above the object, or the walk would run past the
    // root.
    for (const SceneObject* below = &object; below != &canvas.Owner(); below = below->Parent()) {
        const Clip* clip = below->Parent()->Get<Clip>();
        if (clip && clip->IsActiveAndEnabled() && !RectOf(*clip).WorldRect().Contains(world)) {
            return true;
        }
    }
    return false;
}

}  // namespace

FIELDS(Graphic) {
    FIELD(Color);
    FIELD(Material);
    FIELD(BlocksPointer);
}

RectTransform& Graphic::Transform() const {
    if (!_transform) {
        _transform = &RectOf(*this);
    }
    return *_transform;
}

Canvas* Graphic::FindCanvas() const {
    // A missing canvas is not remembered, so a graphic outside any canvas searches again on each
    // call.
    if (!_canvas) {
        _canvas = Owner().GetInParents<Canvas>();
    }
    return _canvas;
}

bool Graphic::IsVisible() const {
    return IsActiveAndEnabled() && !IsDestroyed() && FinalColor().A > 0.0f;
}

bool Graphic::IsHitAt(Vec2 screen) const {
    // Colour plays no part in the test, so a graphic with an alpha of 0 can still be hit.
    const Canvas* canvas = BlocksPointer && !IsDestroyed() ? FindCanvas() : nullptr;
    if (!canvas || !canvas->IsActiveAndEnabled()) {
        return false;
    }
    const Camera* camera = canvas->ViewCamera();
    if (camera && !camera->CullingMask.Contains(canvas->Owner().Layer())) {
        return false;
    }
    const Vec2 world = camera ? camera->ScreenToWorld(screen) : screen;
    // Testing in local space covers rotated and scaled rectangles. A determinant of 0 means the
    // object is scaled flat and its transform has no inverse, so it cannot be hit.
    if (!Transform().LocalRect().Contains(Owner().InverseTransformPoint(world)) ||
        Owner().LocalToWorld().Determinant() == 0.0f) {
        return false;
    }
    if (!_groups.BlocksPointer(Owner()) || IsClippedAt(Owner(), *canvas, world)) {
        return false;
    }
    return std::ranges::all_of(Owner().GetAll<HitFilter>(),
                               [&](HitFilter* filter) { return filter->AcceptsHit(screen); });
}

void Graphic::FadeAlpha(float alpha, float seconds) {
    // Zero seconds gets past this even for the same alpha, which cuts a running fade short.
    if (std::exchange(_fadeTarget, alpha) == alpha && seconds > 0.0f) {
        return;
    }
    _fade.Kill();
    if (seconds > 0.0f) {
        _fade = Tweens::Field(*this, StateTint.A, alpha, seconds).SetEase(EEase::Linear).UseRealTime();
    } else {
        StateTint.A = alpha;
    }
}

const std::vector<Graphic*>& Graphic::AllEnabled() {
    return EnabledGraphics();
}

void Graphic::Draw(DrawList& list) const {
    if (!FindCanvas()) {
        // Local sizes are pixels, so `kPixelsPerUnit` of them become one world unit before the
        // object's own transform applies.
        list.SetTransform(Owner().LocalToWorld() * Affine::From({}, 0.0f, Vec2(1.0f / kPixelsPerUnit)));
        PaintFaded(list);
    }
}

void Graphic::PaintFaded(DrawList& list) const {
    if (const Engine::Color color = FinalColor(); color.A > 0.0f) {
        Paint(list, color);
    }
}

void Graphic::DrawAside(DrawList& list) const {
    if (FindCanvas()) {
        // In a frame its canvas draws it; aside it draws itself where its canvas would.
        list.BeginDrawable(Canvas::WorldToScreen(Owner()));
        list.SetTransform(Canvas::LocalToWorldOnceShown(Owner()));
    } else {
        list.SetTransform(Owner().LocalToWorld() * Affine::From({}, 0.0f, Vec2(1.0f / kPixelsPerUnit)));
    }
    Paint(list, (Color * StateTint).WithAlpha(1.0f));
}

void Graphic::OnCreate() {
    Transform();
}

void Graphic::OnEnable() {
    _indexAmongEnabled = EnabledGraphics().size();
    EnabledGraphics().push_back(this);
    Layout::Invalidate(Owner());
}

void Graphic::OnDisable() {
    // The last graphic takes over the freed slot and its index, so removal needs no search. If
    // this is the last one, it overwrites itself and is then popped.
    Graphic* last = EnabledGraphics().back();
    last->_indexAmongEnabled = _indexAmongEnabled;
    EnabledGraphics()[_indexAmongEnabled] = last;
    EnabledGraphics().pop_back();
    Layout::Invalidate(Owner());
}

void Graphic::OnParentChanged() {
    _canvas = nullptr;
    _groups.Forget();
}

Color Graphic::FinalColor() const {
    const Engine::Color color = Color * StateTint;
    // Alphas multiply: 0.8 in `Color`, 0.5 in `StateTint` and 0.5 from the groups leave 0.2.
    return color.WithAlpha(color.A * _groups.Alpha(Owner()));
}

}  // namespace Engine
