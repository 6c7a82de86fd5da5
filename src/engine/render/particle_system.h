#pragma once

#include <vector>

#include "engine/render/drawable.h"
#include "engine/render/material.h"
#include "engine/tween/curve.h"

namespace Engine {

class Sprite;

/// Emits small pictures that fly, turn and fade. Each pair of numbers is a range, drawn from for every particle.
/// It has a generator of its own, so that effects never disturb the game's chance.
class ParticleSystem final : public Drawable {
    REFLECT(ParticleSystem, Drawable);

    bool PlayOnEnable = true;
    bool Loop = false;
    bool DestroyWhenDone = false;  ///< Destroys the object once the last particle is gone; for one-off effects.
    bool UseUnscaledTime = false;
    bool UseWorldSpace = true;  ///< Otherwise particles move with the object after they are born.
    float Duration = 0.0f;      ///< Seconds of emitting, unless it loops.
    int Burst = 0;              ///< Particles at the start, and again after each `Duration` of a loop.
    float Rate = 0.0f;          ///< Particles a second.

    float Radius = 0.0f;      ///< Particles are born within this circle,
    Vec2 Box{};               ///< moved about within a box of this size.
    float Direction = 90.0f;  ///< Degrees counter-clockwise from the object's right.
    float Spread = 360.0f;    ///< Degrees of the fan round that direction.
    Vec2 Speed{1.0f, 2.0f};
    Vec2 Lifetime{0.5f, 0.8f};
    Vec2 Size{0.2f, 0.3f};  ///< Width in world units.
    Vec2 Angle{};           ///< Degrees at birth.
    Vec2 Spin{};            ///< Degrees a second.
    bool AlignToVelocity = false;
    Vec2 Gravity{};
    float Drag = 0.0f;  ///< The rate at which speed decays, per second.

    std::vector<const Sprite*> Sprites;  ///< Each particle takes one of these,
    std::vector<Color> Colors;           ///< and one of these if there are any.
    Engine::Material Material;
    Curve SizeOverLife;      ///< A factor; empty is 1.
    Gradient ColorOverLife;  ///< A factor.
    float FadeOut = 0.4f;    ///< The last share of its life, over which a particle fades away.

    /// Starts emitting, here and in the systems of all children. No effect on one that is emitting already.
    void Play();
    /// Stops emitting, likewise; the particles in flight live on.
    void Stop();
    void Clear() { _particles.clear(); }
    /// Emitting, or with particles in flight.
    bool IsPlaying() const { return _isEmitting || !_particles.empty(); }
    int ParticleCount() const { return static_cast<int>(_particles.size()); }

    void Validate(Validation& check) const;
    void Draw(DrawList& list) const override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Particle {
        Vec2 Position{};
        Vec2 Velocity{};
        float Age = 0.0f;
        float Lifetime = 0.0f;
        float Size = 0.0f;
        float Angle = 0.0f;
        float Spin = 0.0f;
        const Sprite* Picture = nullptr;
        Color Tint = kWhite;
    };

    void Update() override;
    void StartEmitting();
    void AdvanceEmission(float seconds);
    void AdvanceParticles(float seconds);
    void Emit(int count);
    bool IsAnyPlaying() const;

    std::vector<Particle> _particles;
    bool _isEmitting = false;
    bool _hasPlayed = false;
    bool _isBurstDue = false;
    float _elapsed = 0.0f;
    float _owed = 0.0f;  ///< The fraction of a particle that the rate has built up.
};

}  // namespace Engine
