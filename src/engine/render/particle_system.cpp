/*
 * Runs particle effects: each update moves and ages the living particles, then emits new ones from
 * the rate and any burst that is due, and Draw turns each into a tinted sprite. Aging comes first,
 * so a particle is first drawn at age 0, where it was born. Play and Stop reach the whole tree of
 * systems, while every system keeps its own particles and emission clock. All systems draw their
 * chance from one shared generator.
 */
#include "engine/render/particle_system.h"

#include "engine/assets/fields.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/render/draw_list.h"
#include "engine/render/sprite.h"

namespace Engine {
namespace {

// A cap for each system. Particles beyond it are dropped, not emitted later.
constexpr int kMaxParticles = 1000;

// The fixed seed gives the same sequence of numbers in each run.
Random& Chance() {
    static Random random(0);
    return random;
}

float Between(Vec2 range) {
    return Chance().Range(range.x, range.y);
}

template <class T>
T AnyOf(const std::vector<T>& choices, const T& fallback) {
    return choices.empty() ? fallback : choices[Chance().Next(static_cast<int>(choices.size()))];
}

}  // namespace

FIELDS(ParticleSystem) {
    FIELD(PlayOnEnable);
    FIELD(Loop);
    FIELD(DestroyWhenDone);
    FIELD(UseUnscaledTime);
    FIELD(UseWorldSpace);
    FIELD(Duration);
    FIELD(Burst);
    FIELD(Rate);
    FIELD(Radius);
    FIELD(Box);
    FIELD(Direction);
    FIELD(Spread);
    FIELD(Speed);
    FIELD(Lifetime);
    FIELD(Size);
    FIELD(Angle);
    FIELD(Spin);
    FIELD(AlignToVelocity);
    FIELD(Gravity);
    FIELD(Drag);
    FIELD(Sprites).Required();
    FIELD(Colors);
    FIELD(Material);
    FIELD(SizeOverLife);
    FIELD(ColorOverLife);
    FIELD(FadeOut);
}

void ParticleSystem::Validate(Validation& check) const {
    Drawable::Validate(check);
    // Without a loop or a duration the rate has no time to build up a particle, so only a burst
    // would show.
    check.Require(Burst > 0 || (Rate > 0.0f && (Loop || Duration > 0.0f)), "Burst",
                  "it emits nothing: give it a Burst, or a Rate with a Duration or Loop");
    // Draw divides the age by the lifetime, which therefore must not be 0.
    check.Require(Lifetime.x > 0.0f && Lifetime.y >= Lifetime.x, "Lifetime", "must be above 0, the shorter first");
}

void ParticleSystem::Play() {
    for (ParticleSystem* system : Owner().GetAllInChildren<ParticleSystem>()) {
        system->StartEmitting();
    }
}

void ParticleSystem::Stop() {
    for (ParticleSystem* system : Owner().GetAllInChildren<ParticleSystem>()) {
        system->_isEmitting = false;
    }
}

void ParticleSystem::OnEnable() {
    if (PlayOnEnable) {
        StartEmitting();
    }
}

void ParticleSystem::OnDisable() {
    _isEmitting = false;
    Clear();
}

void ParticleSystem::StartEmitting() {
    if (!_isEmitting) {
        // The burst waits for the next update, by when whoever made the effect has put it in its place.
        _isEmitting = _hasPlayed = _isBurstDue = true;
        _elapsed = _owed = 0.0f;
    }
}

void ParticleSystem::Update() {
    const float seconds = UseUnscaledTime ? Time::RealDelta() : Time::Delta();
    AdvanceParticles(seconds);
    if (_isEmitting) {
        AdvanceEmission(seconds);
    }
    // _hasPlayed keeps an effect that has not started yet from being destroyed. Its own state is
    // tested first, which spares the search through the children while it plays.
    if (DestroyWhenDone && _hasPlayed && !IsPlaying() && !IsAnyPlaying()) {
        Destroy(Owner());
    }
}

bool ParticleSystem::IsAnyPlaying() const {
    return std::ranges::any_of(Owner().GetAllInChildren<ParticleSystem>(), &ParticleSystem::IsPlaying);
}

// Fractions of particles carry over in _owed: a rate of 30 at 60 frames a second owes 0.5 a frame
// and emits on every second one.
void ParticleSystem::AdvanceEmission(float seconds) {
    // Without a loop, a long frame counts only up to the end of the duration. At rate 10 with 0.1
    // seconds left, a frame of 0.5 seconds adds 1 particle and not 5.
    _owed += Rate * (Loop ? seconds : std::min(seconds, Duration - _elapsed));
    const int due = FloorToInt(_owed);
    _owed -= static_cast<float>(due);
    Emit(due + (std::exchange(_isBurstDue, false) ? Burst : 0));

    _elapsed += seconds;
    if (_elapsed >= Duration) {
        _elapsed = 0.0f;
        _isEmitting = Loop;
        // With a duration of 0 a loop passes here in every update, and would otherwise burst each
        // time.
        _isBurstDue = Duration > 0.0f;
    }
}

void ParticleSystem::AdvanceParticles(float seconds) {
    // Exponential decay does not depend on how time is cut into frames: a drag of 2 over half a
    // second keeps about 0.37 of the speed, in one step or in many.
    const float keptSpeed = std::exp(-Drag * seconds);
    for (Particle& particle : _particles) {
        particle.Age += seconds;
        particle.Velocity = (particle.Velocity + Gravity * seconds) * keptSpeed;
        particle.Position += particle.Velocity * seconds;
        particle.Angle += particle.Spin * seconds;
    }
    // Leaves only particles younger than their lifetime, so the share of life in Draw stays below
    // 1.
    std::erase_if(_particles, [](const Particle& particle) { return particle.Age >= particle.Lifetime; });
}

void ParticleSystem::Emit(int count) {
    // In world space the object's placement is applied once, at birth, and later movement of the
    // object leaves the particle behind. Otherwise it is applied in Draw, every time.
    const Affine place = UseWorldSpace ? Owner().LocalToWorld() : Affine();
    for (; count > 0 && ParticleCount() < kMaxParticles; --count) {
        const Vec2 inBox = Box * Vec2(Between({-0.5f, 0.5f}), Between({-0.5f, 0.5f}));
        // The spread lies half to each side: a direction of 90 with a spread of 60 gives 60 to 120
        // degrees.
        const Vec2 heading = Rotated({1.0f, 0.0f}, Direction + Spread * Between({-0.5f, 0.5f}));
        _particles.push_back({.Position = place.Point(inBox + Chance().InsideUnitCircle() * Radius),
                              .Velocity = place.Direction(heading) * Between(Speed),
                              .Lifetime = Between(Lifetime),
                              .Size = Between(Size),
                              .Angle = Between(Angle),
                              .Spin = Between(Spin),
                              .Picture = AnyOf<const Sprite*>(Sprites, nullptr),
                              .Tint = AnyOf(Colors, kWhite)});
    }
}

void ParticleSystem::Draw(DrawList& list) const {
    const Affine space = UseWorldSpace ? Affine() : Owner().LocalToWorld();
    for (const Particle& particle : _particles) {
        // A system without sprites gives its particles a null picture.
        if (!particle.Picture) {
            continue;
        }
        const float life = particle.Age / particle.Lifetime;
        const float width = particle.Size * (SizeOverLife.Keys.empty() ? 1.0f : SizeOverLife.Evaluate(life));
        const float angle = particle.Angle + (AlignToVelocity ? AngleOf(particle.Velocity) : 0.0f);
        Color tint = particle.Tint * ColorOverLife.Evaluate(life);
        // With a FadeOut of 0.4 the fade starts at 0.6 of the life, and at 0.8 half the alpha is
        // left.
        tint.A *= 1.0f - InverseLerp(1.0f - FadeOut, 1.0f, life);
        // One factor for both axes keeps the picture's proportions: a sprite 2 units wide drawn at
        // width 0.5 is scaled by 0.25.
        list.SetTransform(space * Affine::From(particle.Position, angle, Vec2(width / particle.Picture->Size().x)));
        list.AddSprite(*particle.Picture, particle.Picture->Bounds(), {.Tint = tint, .Material = &Material});
    }
}

}  // namespace Engine
