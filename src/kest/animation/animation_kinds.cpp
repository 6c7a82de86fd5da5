// The kinds of animation. Content names them by their tags; no code needs them.

#include "engine/assets/fields.h"
#include "engine/core/time.h"
#include "engine/render/sprite.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/layout/layout_element.h"
#include "engine/ui/rect_transform.h"
#include "kest/animation/animation_families.h"

namespace Kest {
namespace {

using Engine::Vec2;
using Engine::Vec3;

/// In content, the properties are written as fields of the animation itself.
template <class Kind>
void ListProperties(Engine::FieldList<Kind>& fields) {
    using Value = decltype(Kind::Properties.ValueTo);
    using List = Engine::FieldList<Kind>;
    // Each accessor takes the animation as a `void*` and returns the address of a member inside
    // its `Properties`, which is how the nested settings come to look like direct fields.
    fields.template Add<Engine::EEase>("Ease", [](void* kind) -> void* { return &List::Cast(kind)->Properties.Ease; });
    fields.template Add<float>("Duration", [](void* kind) -> void* { return &List::Cast(kind)->Properties.Duration; });
    fields.template Add<float>("Delay", [](void* kind) -> void* { return &List::Cast(kind)->Properties.Delay; });
    // `Value` is the type of `ValueTo`, and `ValueFrom` has the same one: a float for an alpha, a
    // `Vec2` for a size, a pointer for a sprite. A kind whose settings hold a single `Value` does
    // not compile here.
    fields.template Add<Value>("ValueFrom",
                               [](void* kind) -> void* { return &List::Cast(kind)->Properties.ValueFrom; });
    fields.template Add<Value>("ValueTo", [](void* kind) -> void* { return &List::Cast(kind)->Properties.ValueTo; });
}

// Takes the vector by value and returns the changed copy: (1, 2, 3) with axis 1 and value 9 gives
// (1, 9, 3).
template <int kAxis>
Vec3 WithAxis(Vec3 vector, float value) {
    vector[kAxis] = value;
    return vector;
}

// Picks the letter by indexing the literal, so the axis must be 0, 1 or 2. Axis 1 with
// "LocalPosition" gives "Transform LocalPosition Y - ".
template <int kAxis>
std::string AxisLabel(const std::string& property) {
    return "Transform " + property + " " + "XYZ"[kAxis] + " - ";
}

template <int kAxis>
class AnimationObjectTransformLocalPosition : public AnimationObjectTween<SpatialTransform, float> {
public:
    bool Additive = false;  ///< The values count from where the object stands at each run.

    std::string Name() const final { return Label(AxisLabel<kAxis>("LocalPosition")); }

private:
    float Get() const final { return Component->LocalPosition()[kAxis]; }
    // Reads the whole position afresh at each write and changes one coordinate, so animations of X
    // and Y can run on the same object together without undoing each other.
    void Set(const float& value) final {
        Component->SetLocalPosition(WithAxis<kAxis>(Component->LocalPosition(), value));
    }

    // Runs after the component is found and before the start value is set, so `Get` still tells
    // where the object stood. Designed values 0 to 10 on an object at 5 become 5 to 15; a next run
    // from 15 gives 15 to 25. The skip methods do not come through here and use the values of the
    // last run.
    void AnchorValues() final {
        if (Additive) {
            // The first call stores the designed values, so it must come before `Properties` is
            // overwritten. Counting from `Properties` itself would add the offsets up from run to
            // run: the second run above would go from 20 to 30.
            const AnimationPropertiesFromTo<float>& designed = PropertiesBackup();
            Properties.ValueFrom = Get() + designed.ValueFrom;
            Properties.ValueTo = Get() + designed.ValueTo;
        }
    }
};

/// Turns by the eased steps from `ValueFrom` to `ValueTo`, on top of whatever rotation the object has.
template <int kAxis>
class AnimationObjectTransformAngleAxis : public AnimationObjectFrameTaskFromTo<SpatialTransform, float> {
public:
    bool Additive = false;  ///< `ValueFrom` counts from the object's angle at each run.

    std::string Name() const final { return Label(AxisLabel<kAxis>("AngleAxis")); }

    Engine::Task FrameTask() final {
        co_await Engine::Seconds(Properties.Delay);
        // Only the change between two eased values is applied, so the first step is measured from
        // `ValueFrom`.
        float previous = Properties.ValueFrom;
        // `time` is the fraction of the duration that has passed, not seconds. The component is
        // checked again after each wait, as it may have gone in the meantime.
        for (float time = 0.0f; time < 1.0f && Component;) {
            // With a duration of 2 and a delta of 0.02, each step adds 0.01. A duration of zero
            // makes the whole turn in one step and avoids the division.
            time += Properties.Duration > 0.0f ? Engine::Time::Delta() / Properties.Duration : 1.0f;
            const float angle = Engine::EasedValue(Properties.ValueFrom, Properties.ValueTo, time, Properties.Ease);
            // On an object at 30 with `ValueFrom` 0, eased values of 9 and then 20 turn it to 39
            // and then 50. Whatever else turns the object between steps is kept.
            SetAngle(Angle() + angle - std::exchange(previous, angle));
            // The wait also follows the last turn, so completion is reported one physics step
            // after the final angle is set.
            co_await Engine::NextPhysicsStep();
        }
        // Reached as well when the component has gone, so that a behaviour waiting for all its
        // animations is not held up by this one.
        OnComplete();
    }

private:
    float Angle() const { return Component->LocalEulerAngles()[kAxis]; }
    void SetAngle(float degrees) {
        Component->SetLocalEulerAngles(WithAxis<kAxis>(Component->LocalEulerAngles(), degrees));
    }
    void SetToStartValue() final { SetAngle(Properties.ValueFrom); }
    void SetToEndValue() final { SetAngle(Properties.ValueTo); }

    void AnchorValues() final {
        // Only `ValueFrom` moves; `ValueTo` stays an absolute angle. Designed values 0 to 90 on an
        // object at 30 become 30 to 90, so the steps add up to 60 and the object ends at 90. The
        // backup keeps a second run from adding to the shifted value.
        if (Additive) {
            Properties.ValueFrom = PropertiesBackup().ValueFrom + Angle();
        }
    }
};

// The tween kinds supply just a label and the access to one property; `AnimationObjectTween` does
// the playing. `Get` and `Set` use `Component` unchecked, because `Prepare` has to find it before
// the base class starts a tween or sets a value.
class AnimationObjectCanvasGroupAlpha final : public AnimationObjectTween<Engine::CanvasGroup, float> {
    // The reflected base is `AnimationObject`, not the template in between, whose settings reach
    // content through `ListProperties`.
    REFLECT(AnimationObjectCanvasGroupAlpha, AnimationObject);

    std::string Name() const override { return Label("CanvasGroup Alpha - "); }
    float Get() const override { return Component->Alpha; }
    void Set(const float& value) override { Component->Alpha = value; }
};

// Looks for a `Graphic`, while the sprite kind below needs an `Image`, though both labels say
// Image.
class AnimationObjectImageColor final : public AnimationObjectTween<Engine::Graphic, Engine::Color> {
    REFLECT(AnimationObjectImageColor, AnimationObject);

    std::string Name() const override { return Label("Image Color - "); }
    Engine::Color Get() const override { return Component->Color; }
    void Set(const Engine::Color& value) override { Component->Color = value; }
};

// Sprites have no values in between, so this is a timed swap on a frame task and not a tween.
class AnimationObjectImageSprite final : public AnimationObjectFrameTaskFromTo<Engine::Image, const Engine::Sprite*> {
    REFLECT(AnimationObjectImageSprite, AnimationObject);

    std::string Name() const override { return Label("Image Sprite - "); }
    void SetToStartValue() override { Component->SetSprite(Properties.ValueFrom); }
    void SetToEndValue() override { Component->SetSprite(Properties.ValueTo); }

    Engine::Task FrameTask() override {
        // A duration of 0.5 with a delta of 0.2 waits three frames, as 0.2 and 0.4 fall short and
        // 0.6 does not. With a duration of zero the loop is skipped and the sprite changes without
        // a wait.
        for (float elapsed = 0.0f; elapsed < Properties.Duration;) {
            elapsed += Engine::Time::Delta();
            co_await Engine::NextFrame();
        }
        // The image may have gone during the wait. Completion is still reported then.
        if (Component) {
            SetToEndValue();
        }
        OnComplete();
    }
};

// The `Vec2` kinds write both coordinates at every step, so two of the same kind on one object
// overwrite each other, unlike the kinds for a single axis.
class AnimationObjectLayoutElementMinSize final : public AnimationObjectTween<Engine::LayoutElement, Vec2> {
    REFLECT(AnimationObjectLayoutElementMinSize, AnimationObject);

    std::string Name() const override { return Label("LayoutElement MinSize - "); }
    Vec2 Get() const override { return Component->Min(); }
    void Set(const Vec2& value) override { Component->SetMin(value); }
};

class AnimationObjectLayoutElementPreferredSize final : public AnimationObjectTween<Engine::LayoutElement, Vec2> {
    REFLECT(AnimationObjectLayoutElementPreferredSize, AnimationObject);

    std::string Name() const override { return Label("LayoutElement PreferredSize - "); }
    Vec2 Get() const override { return Component->Preferred(); }
    void Set(const Vec2& value) override { Component->SetPreferred(value); }
};

class AnimationObjectRectTransformAnchoredPosition final : public AnimationObjectTween<Engine::RectTransform, Vec2> {
    REFLECT(AnimationObjectRectTransformAnchoredPosition, AnimationObject);

    std::string Name() const override { return Label("Move Animation - "); }
    Vec2 Get() const override { return Component->AnchoredPosition(); }
    void Set(const Vec2& value) override { Component->SetAnchoredPosition(value); }
};

class AnimationObjectRectTransformSizeDelta final : public AnimationObjectTween<Engine::RectTransform, Vec2> {
    REFLECT(AnimationObjectRectTransformSizeDelta, AnimationObject);

    std::string Name() const override { return Label("RectTransform SizeDelta - "); }
    Vec2 Get() const override { return Component->SizeDelta(); }
    void Set(const Vec2& value) override { Component->SetSizeDelta(value); }
};

// Always takes the short way. A turn over a set number of degrees, such as 0 to 270, needs the
// angle-axis kinds, which add up every step.
class AnimationObjectTransformLocalRotation final : public AnimationObjectTween<SpatialTransform, Vec3> {
    REFLECT(AnimationObjectTransformLocalRotation, AnimationObject);

    std::string Name() const override { return Label("Transform LocalRotation - "); }
    void Set(const Vec3& value) override { Component->SetLocalEulerAngles(value); }

    /// As near to `ValueTo` as whole turns allow, so that it turns the short way round.
    Vec3 Get() const override {
        Vec3 angles = Component->LocalEulerAngles();
        for (int axis = 0; axis < Vec3::length(); ++axis) {
            // At 350 with a target of 10 the difference is 20, so this returns -10 and the tween
            // turns 20 degrees forward instead of 340 back. At 10 with a target of 350 it returns
            // 370.
            angles[axis] = Properties.ValueTo[axis] - Engine::DeltaAngle(angles[axis], Properties.ValueTo[axis]);
        }
        return angles;
    }
};

class AnimationObjectTransformLocalScale final : public AnimationObjectTween<SpatialTransform, Vec3> {
    REFLECT(AnimationObjectTransformLocalScale, AnimationObject);

    std::string Name() const override { return Label("Transform LocalScale - "); }
    Vec3 Get() const override { return Component->LocalScale(); }
    void Set(const Vec3& value) override { Component->SetLocalScale(value); }
};

// Content names a concrete type, so each axis has its own class. The template argument must match
// the letter in the class name: 0 is X, 1 is Y and 2 is Z, the order that `AxisLabel` also uses.
class AnimationObjectTransformAngleAxisX final : public AnimationObjectTransformAngleAxis<0> {
    REFLECT(AnimationObjectTransformAngleAxisX, AnimationObject);
};

class AnimationObjectTransformAngleAxisY final : public AnimationObjectTransformAngleAxis<1> {
    REFLECT(AnimationObjectTransformAngleAxisY, AnimationObject);
};

class AnimationObjectTransformAngleAxisZ final : public AnimationObjectTransformAngleAxis<2> {
    REFLECT(AnimationObjectTransformAngleAxisZ, AnimationObject);
};

class AnimationObjectTransformLocalPositionX final : public AnimationObjectTransformLocalPosition<0> {
    REFLECT(AnimationObjectTransformLocalPositionX, AnimationObject);
};

class AnimationObjectTransformLocalPositionY final : public AnimationObjectTransformLocalPosition<1> {
    REFLECT(AnimationObjectTransformLocalPositionY, AnimationObject);
};

class AnimationObjectTransformLocalPositionZ final : public AnimationObjectTransformLocalPosition<2> {
    REFLECT(AnimationObjectTransformLocalPositionZ, AnimationObject);
};

// clang-format off
FIELDS(AnimationObjectCanvasGroupAlpha) { ListProperties(fields); }
FIELDS(AnimationObjectImageColor) { ListProperties(fields); }
FIELDS(AnimationObjectImageSprite) { ListProperties(fields); }
FIELDS(AnimationObjectLayoutElementMinSize) { ListProperties(fields); }
FIELDS(AnimationObjectLayoutElementPreferredSize) { ListProperties(fields); }
FIELDS(AnimationObjectRectTransformAnchoredPosition) { ListProperties(fields); }
FIELDS(AnimationObjectRectTransformSizeDelta) { ListProperties(fields); }
FIELDS(AnimationObjectTransformLocalRotation) { ListProperties(fields); }
FIELDS(AnimationObjectTransformLocalScale) { ListProperties(fields); }
// `Additive` is a member of the axis kinds and not of `Properties`, so `ListProperties` does not
// cover it and each of them lists it here.
FIELDS(AnimationObjectTransformAngleAxisX) { ListProperties(fields); FIELD(Additive); }
FIELDS(AnimationObjectTransformAngleAxisY) { ListProperties(fields); FIELD(Additive); }
FIELDS(AnimationObjectTransformAngleAxisZ) { ListProperties(fields); FIELD(Additive); }
FIELDS(AnimationObjectTransformLocalPositionX) { ListProperties(fields); FIELD(Additive); }
FIELDS(AnimationObjectTransformLocalPositionY) { ListProperties(fields); FIELD(Additive); }
FIELDS(AnimationObjectTransformLocalPositionZ) { ListProperties(fields); FIELD(Additive); }
// clang-format on

}  // namespace
}  // namespace Kest
