/*
 * Fits canvases to the screen or a camera and paints the graphics below them. Enabled canvases sit
 * in a shared list, which RefreshCanvases walks to fit each one before it settles the layouts.
 * Mode, camera and scale factor come from the outermost canvas, so nested ones follow it. The
 * scaler, safe area and clip components adjust how a canvas scales, where a rectangle may lie and
 * what shows.
 */
#include "engine/ui/canvas.h"

#include "engine/assets/fields.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/screen.h"
#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"

namespace Engine {
namespace {

// Holds plain pointers, so OnDisable must take out what OnEnable put in.
std::vector<Canvas*>& EnabledCanvases() {
    static std::vector<Canvas*> canvases;
    return canvases;
}

float ScaleToFit(Vec2 reference, Vec2 view) {
    // The smaller ratio keeps the whole reference in view: 1920x1080 in 1280x1024 gives min(0.667,
    // 0.948) = 0.667.
    return std::min(view.x / reference.x, view.y / reference.y);
}

// Paints an object's own graphics before its children, so children cover their parents.
void PaintTree(DrawList& list, const SceneObject& object) {
    bool clips = false;
    for (const Component* component : object.Components()) {
        if (!component->IsActiveAndEnabled()) {
            continue;
        }
        if (const auto* graphic = dynamic_cast<const Graphic*>(component)) {
            list.SetTransform(object.LocalToWorld());
            graphic->PaintFaded(list);
        }
        clips = clips || dynamic_cast<const Clip*>(component);
    }
    // The clip starts after the object's own graphics, so it cuts only the children. The transform
    // is set again because an object without a graphic hasn't set it yet.
    if (clips) {
        list.SetTransform(object.LocalToWorld());
        list.PushClip(object.Get<RectTransform>()->LocalRect());
    }
    for (const SceneObject* child : object.Children()) {
        // A child with its own canvas is left out with everything below it, since that canvas
        // draws its part itself.
        if (child->IsActiveSelf() && !child->IsDestroyed() && !child->Get<Canvas>()) {
            PaintTree(list, *child);
        }
    }
    if (clips) {
        list.PopClip();
    }
}

}  // namespace

FIELDS(Canvas) {
    FIELD(Mode);
    FIELD(Camera);
}

Affine Canvas::WorldToScreen(const SceneObject& object) {
    const Canvas* canvas = object.GetInParents<Canvas>();
    const Engine::Camera* camera = canvas ? canvas->ViewCamera() : Engine::Camera::Main();
    // Without a camera, as on an overlay, world positions already are screen pixels, so the
    // identity serves.
    return camera ? camera->WorldToScreenTransform() : Affine();
}

Affine Canvas::LocalToWorldOnceShown(const SceneObject& object) {
    const Canvas* canvas = object.GetInParents<Canvas>();
    if (!canvas || canvas->Root()._isCreated || !canvas->Root().TakesSpriteScale()) {
        return object.LocalToWorld();
    }
    // The scale that `OnCreate` will give the root, slipped in below it.
    const Affine rootToWorld = canvas->Root().Owner().LocalToWorld();
    // Read from right to left: out to the world, into the root's space, shrunk there, and back
    // out. Were kPixelsPerUnit 100, a point 50 units from the root would land 0.5 away.
    return rootToWorld * Affine::From({}, 0.0f, Vec2(1.0f / kPixelsPerUnit)) * rootToWorld.Inverse() *
           object.LocalToWorld();
}

Camera* Canvas::ViewCamera() const {
    const Canvas& root = Root();
    if (root.Mode == ECanvasMode::Overlay) {
        return nullptr;
    }
    return root.Camera ? root.Camera.Get() : Engine::Camera::Main();
}

float Canvas::ScaleFactor() const {
    const CanvasScaler* scaler = Root().Owner().Get<CanvasScaler>();
    return scaler ? scaler->ScaleFor(ViewSize()) : ScaleToFit(CanvasScaler::kReferenceSize, ViewSize());
}

void Canvas::FitToView() {
    if (Mode == ECanvasMode::World || &Root() != this) {
        return;
    }
    const Vec2 view = ViewSize();
    const float scale = ScaleFactor();
    // Written as a negation so that NaN is turned away along with zero; the scale is a divisor
    // further down.
    if (!(scale > 0.0f)) {
        return;
    }
    const Engine::Camera* camera = ViewCamera();
    const Vec2 center = camera ? camera->Owner().Position() : view / 2.0f;
    // OrthographicSize is half the view's height in world units: a size of 5 over 1000 pixels
    // gives 0.01 units per pixel.
    const float unitsPerPixel = camera ? 2.0f * camera->OrthographicSize / view.y : 1.0f;
    // Dividing by the parent's scale cancels it, so the canvas fills the view whatever it hangs
    // under.
    const Vec2 localScale = scale * unitsPerPixel / Owner().Parent()->WorldScale();
    if (Owner().LocalScale() != localScale || Owner().Position() != center) {
        Owner().SetLocalScale(localScale);
        Owner().SetPosition(center);
    }
    RectTransform& rect = RectOf(*this);
    // The size is in canvas units: a 1280x1024 view at scale 0.667 makes it 1920x1536.
    if (rect.SizeDelta() != view / scale) {
        rect.SetSizeDelta(view / scale);
    }
}

EDrawSpace Canvas::Space() const {
    return Root().Mode == ECanvasMode::Overlay ? EDrawSpace::Overlay : EDrawSpace::World;
}

void Canvas::Draw(DrawList& list) const {
    PaintTree(list, Owner());
}

void Canvas::OnCreate() {
    RectOf(*this);
    if (TakesSpriteScale()) {
        Owner().SetLocalScale(Vec2(1.0f / kPixelsPerUnit));
    }
    // Set after the scaling, as it tells LocalToWorldOnceShown that the scale is now part of the
    // transform.
    _isCreated = true;
    FitToView();
}

void Canvas::OnEnable() {
    EnabledCanvases().push_back(this);
    FitToView();
}

void Canvas::OnDisable() {
    std::erase(EnabledCanvases(), this);
}

const Canvas& Canvas::Root() const {
    if (!_root) {
        const Canvas* outer = Owner().Parent() ? Owner().Parent()->GetInParents<Canvas>() : nullptr;
        // Each canvas on the way up caches the same root; OnParentChanged clears only this
        // canvas's copy.
        _root = outer ? &outer->Root() : this;
    }
    return *_root;
}

bool Canvas::TakesSpriteScale() const {
    // A scale of exactly 1 counts as not set, even if it was chosen on purpose.
    return Mode == ECanvasMode::World && &Root() == this && Owner().LocalScale() == Vec2(1.0f);
}

Vec2 Canvas::ViewSize() const {
    const Engine::Camera* camera = ViewCamera();
    return camera ? camera->PixelRect().Size() : Screen::Size();
}

FIELDS(CanvasScaler) {
    FIELD(ReferenceSize);
    FIELD(MatchWidthOrHeight);
}

float CanvasScaler::ScaleFor(Vec2 view) const {
    if (!MatchWidthOrHeight) {
        return ScaleToFit(ReferenceSize, view);
    }
    // A geometric blend, so that twice the width and half the height cancel out.
    const Vec2 scales = view / ReferenceSize;
    // At 0.5, scales of 2 and 0.5 give 1.41 * 0.71 = 1.
    return std::pow(scales.x, 1.0f - *MatchWidthOrHeight) * std::pow(scales.y, *MatchWidthOrHeight);
}

FIELDS(SafeArea) {}

void SafeArea::Update() {
    const Rect pixels = Screen::SafeArea();
    const Rect fractions{pixels.Min / Screen::Size(), pixels.Max / Screen::Size()};
    // Anchors are fractions of the parent: a safe area from 100 to 1900 on a 2000 pixel height
    // gives 0.05 and 0.95. They are set only when they change.
    if (std::exchange(_applied, fractions) != fractions) {
        RectOf(*this).SetAnchors(fractions.Min, fractions.Max);
    }
}

FIELDS(Clip) {}

void Clip::OnCreate() {
    RectOf(*this);
}

void RefreshCanvases() {
    // Canvases are fitted first because layouts depend on their sizes.
    for (Canvas* canvas : EnabledCanvases()) {
        canvas->FitToView();
    }
    Layout::Settle();
}

}  // namespace Engine
