/*
 * Builds tweens that move, turn and scale a scene object. Plain changes hand a getter, a setter
 * and an end value to To. Punches and shakes work out a list of offsets up front and share Swing,
 * which plays them around the start value and comes back to it. The callbacks hold the object by
 * reference, so it must be alive whenever they run.
 */
#include <vector>

#include "engine/core/random.h"
#include "engine/tween/tween.h"

namespace Engine::Tweens {
namespace {

/// One property of an object's place.
template <class T>
struct Property {
    T (SceneObject::*Get)() const;
    void (SceneObject::*Set)(T);
};

constexpr Property<Vec2> kPosition{&SceneObject::Position, &SceneObject::SetPosition};
constexpr Property<Vec2> kLocalPosition{&SceneObject::LocalPosition, &SceneObject::SetLocalPosition};
constexpr Property<Vec2> kScale{&SceneObject::LocalScale, &SceneObject::SetLocalScale};
constexpr Property<float> kLocalRotation{&SceneObject::LocalRotation, &SceneObject::SetLocalRotation};

template <class T>
Tween Change(SceneObject& object, Property<T> property, T end, float seconds) {
    return To(
        object, [&object, property] { return (object.*property.Get)(); },
        [&object, property](T value) { (object.*property.Set)(value); }, end, seconds);
}

// Reads the whole vector afresh at each step and replaces one component, so MoveX and MoveY can
// run together on one object without undoing each other.
Tween ChangeAxis(SceneObject& object, Property<Vec2> property, int axis, float end, float seconds) {
    const auto set = [&object, property, axis](float value) {
        Vec2 vector = (object.*property.Get)();
        vector[axis] = value;
        (object.*property.Set)(vector);
    };
    return To(object, [&object, property, axis] { return (object.*property.Get)()[axis]; }, set, end, seconds);
}

int CountSwings(float seconds, int vibrato) {
    // At least two, so that there is an offset to swing to between the zeros at the ends. Half a
    // second at a vibrato of 10 makes 5.
    return std::max(2, ToInt(seconds * static_cast<float>(vibrato)));
}

/// Passes through the offsets from the start value, which are given without the zero at either end.
template <class T>
Tween Swing(SceneObject& object, Property<T> property, std::vector<T> offsets, float seconds) {
    offsets.insert(offsets.begin(), T(0.0f));
    offsets.push_back(T(0.0f));
    // Shared, because the callback that records the start and the one that applies the offsets
    // each hold their own copy of the pointer. The start must be recorded before the first offset
    // is applied.
    auto start = std::make_shared<T>();
    const auto apply = [&object, property, start, offsets](float t) {
        const int legs = static_cast<int>(offsets.size()) - 1;
        // The clamp keeps t = 1 on the last leg, whose far end is the zero offset, so the object
        // finishes where it began. With 4 legs, t = 0.6 is 0.4 into leg 2.
        const int leg = Clamp(ToInt(t * static_cast<float>(legs)), 0, legs - 1);
        // Each leg sets off fast and slows towards its offset, as a swing does at its turning
        // point.
        const float along = Eased(EEase::OutQuad, t * static_cast<float>(legs) - static_cast<float>(leg));
        (object.*property.Set)(*start + Lerp(offsets[leg], offsets[leg + 1], along));
    };
    return Run(object, seconds, apply, [&object, property, start] { *start = (object.*property.Get)(); })
        .SetEase(EEase::Linear);
}

template <class T>
Tween Punch(SceneObject& object, Property<T> property, T punch, float seconds, int vibrato, float elasticity) {
    const int swings = CountSwings(seconds, vibrato);
    std::vector<T> offsets;
    // One offset fewer than swings, as the zeros that Swing adds make up the last leg.
    for (int i = 0; i < swings - 1; ++i) {
        const float left = 1.0f - static_cast<float>(i) / static_cast<float>(swings);
        // Swings back are weakened by `elasticity`. A punch of 10 with 4 swings and 0.5 goes to
        // 10, -3.75 and 5, then home; at 0 it never passes the start on the far side.
        offsets.push_back(punch * (i % 2 == 0 ? left : -left * elasticity));
    }
    return Swing(object, property, std::move(offsets), seconds);
}

Tween Shake(SceneObject& object, Property<Vec2> property, float seconds, Vec2 strength, int vibrato, float randomness,
            bool fadeOut) {
    // The path is drawn when the tween is made, not while it runs.
    Random& random = Random::Shared();
    const int swings = CountSwings(seconds, vibrato);
    float angle = random.Range(0.0f, 360.0f);
    std::vector<Vec2> offsets;
    for (int i = 0; i < swings - 1; ++i) {
        // With 4 swings and fading, the lengths are 1, 0.75 and 0.5.
        const float left = fadeOut ? 1.0f - static_cast<float>(i) / static_cast<float>(swings) : 1.0f;
        // Strength is applied after the turn, for each axis, so a strength of (1, 0) shakes
        // sideways only.
        offsets.push_back(Rotated({left, 0.0f}, angle) * strength);
        // Heads roughly back the way it came. With a randomness of 0 the shake stays on one line;
        // larger values spread it out.
        angle += 180.0f + random.Range(-randomness, randomness);
    }
    return Swing(object, property, std::move(offsets), seconds);
}

}  // namespace

Tween Move(SceneObject& object, Vec2 position, float seconds) {
    return Change(object, kPosition, position, seconds);
}

Tween MoveX(SceneObject& object, float x, float seconds) {
    return ChangeAxis(object, kPosition, 0, x, seconds);
}

Tween MoveY(SceneObject& object, float y, float seconds) {
    return ChangeAxis(object, kPosition, 1, y, seconds);
}

Tween LocalMove(SceneObject& object, Vec2 position, float seconds) {
    return Change(object, kLocalPosition, position, seconds);
}

Tween LocalMoveX(SceneObject& object, float x, float seconds) {
    return ChangeAxis(object, kLocalPosition, 0, x, seconds);
}

Tween LocalMoveY(SceneObject& object, float y, float seconds) {
    return ChangeAxis(object, kLocalPosition, 1, y, seconds);
}

Tween Rotate(SceneObject& object, float degrees, float seconds) {
    // Restates the start as the end minus the shortest turn: from 350 to 10 it starts at -10 and
    // turns 20 degrees, not 340 back.
    return To(
        object, [&object, degrees] { return degrees - DeltaAngle(object.Rotation(), degrees); },
        [&object](float value) { object.SetRotation(value); }, degrees, seconds);
}

Tween LocalRotate(SceneObject& object, float degrees, float seconds) {
    // Goes through the plain numbers, unlike Rotate: from 350 to 10 it turns back by 340 degrees.
    return Change(object, kLocalRotation, degrees, seconds);
}

Tween Scale(SceneObject& object, Vec2 scale, float seconds) {
    return Change(object, kScale, scale, seconds);
}

Tween Scale(SceneObject& object, float scale, float seconds) {
    return Scale(object, Vec2(scale), seconds);
}

Tween PunchScale(SceneObject& object, Vec2 punch, float seconds, int vibrato, float elasticity) {
    return Punch(object, kScale, punch, seconds, vibrato, elasticity);
}

Tween PunchPosition(SceneObject& object, Vec2 punch, float seconds, int vibrato, float elasticity) {
    // Works on the local position, so a parent that moves meanwhile carries the punch along. Each
    // step writes start plus offset, which overrides any other change to that position while it
    // runs.
    return Punch(object, kLocalPosition, punch, seconds, vibrato, elasticity);
}

Tween PunchRotation(SceneObject& object, float degrees, float seconds, int vibrato, float elasticity) {
    return Punch(object, kLocalRotation, degrees, seconds, vibrato, elasticity);
}

Tween ShakePosition(SceneObject& object, float seconds, Vec2 strength, int vibrato, float randomness, bool fadeOut) {
    return Shake(object, kLocalPosition, seconds, strength, vibrato, randomness, fadeOut);
}

Tween ShakeScale(SceneObject& object, float seconds, Vec2 strength, int vibrato, float randomness, bool fadeOut) {
    // The offsets are added to the scale, not multiplied: a strength of 0.1 keeps a scale of 1
    // between 0.9 and 1.1.
    return Shake(object, kScale, seconds, strength, vibrato, randomness, fadeOut);
}

}  // namespace Engine::Tweens
