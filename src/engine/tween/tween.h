#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>

#include "engine/core/math.h"
#include "engine/scene/scene_object.h"
#include "engine/tasks/task.h"
#include "engine/tween/ease.h"

namespace Engine {

struct Curve;
struct TweenState;

enum class ELoopType : std::uint8_t { Restart, Yoyo, Incremental };

/// A change over time, or a sequence of them. It plays from the moment it is made, takes its start value after its
/// delay, and dies with its target. This is only a handle: dropping it changes nothing, and every call on a tween that
/// has ended is harmless. `co_await tween` waits for its end.
class Tween {
public:
    static constexpr int kForever = -1;

    Tween() = default;
    explicit Tween(std::weak_ptr<TweenState> state) : _state(std::move(state)) {}

    /// `OutQuad` unless set; `Linear` for sequences.
    Tween SetEase(EEase ease) const;
    Tween SetEase(const Curve& curve) const;
    Tween SetDelay(float seconds) const;
    Tween SetLoops(int count, ELoopType type = ELoopType::Restart) const;
    /// Runs on through pauses, whatever the game speed. In a sequence, the sequence's clock holds.
    Tween UseRealTime(bool real = true) const;
    Tween OnStart(std::function<void()> callback) const;
    Tween OnUpdate(std::function<void()> callback) const;
    Tween OnComplete(std::function<void()> callback) const;

    // Building a sequence. A tween must have its delay and loops before it is added.

    /// After everything so far.
    Tween Append(const Tween& tween) const;
    /// Together with what was appended last.
    Tween Join(const Tween& tween) const;
    Tween Insert(float time, const Tween& tween) const;
    Tween AppendInterval(float seconds) const;
    Tween AppendCallback(std::function<void()> callback) const;
    Tween InsertCallback(float time, std::function<void()> callback) const;

    bool IsActive() const;
    /// With `complete`, it jumps to its end and calls `OnComplete` first; an endless one has no end to jump to.
    void Kill(bool complete = false) const;
    Wait operator co_await() const;

private:
    template <class Change>
    Tween With(const Change& change) const;

    std::weak_ptr<TweenState> _state;
};

namespace Tweens {

/// The most general tween. `begin` is called once after the delay, then `apply` with the eased progress.
Tween Run(const Object& target, float seconds, std::function<void(float)> apply, std::function<void()> begin = {});
Tween Sequence(const Object& target);
/// Calls back after a while, unless the target is gone by then.
Tween After(const Object& target, float seconds, std::function<void()> callback);

/// From whatever `get` answers when the tween begins, to `end`. For numbers, vectors and colours.
template <class T, class Getter, class Setter>
Tween To(const Object& target, Getter get, Setter set, T end, float seconds) {
    auto start = std::make_shared<T>();
    return Run(
        target, seconds, [=](float t) { set(t == 1.0f ? end : LerpUnclamped<T>(*start, end, t)); },
        [=] { *start = get(); });
}

template <class T, class Setter>
Tween FromTo(const Object& target, T start, T end, float seconds, Setter set) {
    return To(target, [start] { return start; }, std::move(set), end, seconds);
}

/// A field that lives as long as `target` does, such as `Tweens::Field(*image, image->Color.A, 0.0f, 0.3f)`.
template <class T>
Tween Field(const Object& target, T& field, std::type_identity_t<T> end, float seconds) {
    return To(target, [&field] { return field; }, [&field](const T& value) { field = value; }, end, seconds);
}

Tween Move(SceneObject& object, Vec2 position, float seconds);
Tween MoveX(SceneObject& object, float x, float seconds);
Tween MoveY(SceneObject& object, float y, float seconds);
Tween LocalMove(SceneObject& object, Vec2 position, float seconds);
Tween LocalMoveX(SceneObject& object, float x, float seconds);
Tween LocalMoveY(SceneObject& object, float y, float seconds);
/// The short way round.
Tween Rotate(SceneObject& object, float degrees, float seconds);
/// Through every degree between the two angles, so 720 is two turns.
Tween LocalRotate(SceneObject& object, float degrees, float seconds);
Tween Scale(SceneObject& object, Vec2 scale, float seconds);
Tween Scale(SceneObject& object, float scale, float seconds);

/// Swings out by `punch` and back, ever less, `vibrato` times a second; `elasticity` is how far it swings past the
/// start.
Tween PunchScale(SceneObject& object, Vec2 punch, float seconds, int vibrato = 10, float elasticity = 1.0f);
Tween PunchPosition(SceneObject& object, Vec2 punch, float seconds, int vibrato = 10, float elasticity = 1.0f);
Tween PunchRotation(SceneObject& object, float degrees, float seconds, int vibrato = 10, float elasticity = 1.0f);
/// Jumps to and fro `vibrato` times a second, each time up to `randomness` degrees off straight back, and ends where it
/// began.
Tween ShakePosition(SceneObject& object, float seconds, Vec2 strength, int vibrato = 10, float randomness = 90.0f,
                    bool fadeOut = true);
Tween ShakeScale(SceneObject& object, float seconds, Vec2 strength, int vibrato = 10, float randomness = 90.0f,
                 bool fadeOut = true);

/// Kills the tweens whose target is exactly this object or component.
void Kill(const Object& target, bool complete = false);
bool IsTweening(const Object& target);

// For the frame loop.
void Advance();
void KillAll();

}  // namespace Tweens
}  // namespace Engine
