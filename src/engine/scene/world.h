#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/scene/component.h"

namespace Engine {

/// Owns the live objects and calls their components. Driven by the frame loop; game code has no need of it.
class World {
public:
    static World& Get();

    SceneObject& Root() { return _root; }
    /// The parent of the objects that survive scene loads.
    SceneObject& Survivors();

    /// Calls `Start` where it is due, and lets everything enabled since the last frame take part in this one.
    void StartNewComponents();
    void FixedUpdate() { RunPhase(Component::kFixedUpdate, &Component::FixedUpdate); }
    void Update() { RunPhase(Component::kUpdate, &Component::Update); }
    void LateUpdate() { RunPhase(Component::kLateUpdate, &Component::LateUpdate); }
    /// Carries out the destructions that were asked for, and those that they ask for.
    void DestroyMarked();
    /// Destroys every object, now. Not from within a frame.
    void Clear();

    void AdmitNextFrame(Component& component) { _arrivals.emplace_back(&component); }
    void MarkForDestruction(SceneObject& object);
    void MarkForDestruction(Component& component);
    void MarkForDestructionAt(SceneObject& object, double time) { _timedDestructions.push_back({&object, time}); }

private:
    struct TimedDestruction {
        Ref<SceneObject> Target;
        double Time;
    };

    World();
    void RunPhase(Component::EPhase phase, void (Component::*callback)());
    void Admit(Component& component);
    void MarkTree(SceneObject& object);
    void DestroyNow(SceneObject& object);
    void DestroyNow(Component& component);
    void Bury(SceneObject& object);
    void Bury(Component& component);

    SceneObject _root{"World"};
    Ref<SceneObject> _survivors;
    std::vector<Ref<Component>> _arrivals;
    std::array<std::vector<Ref<Component>>, Component::kPhaseCount> _phases;
    std::vector<Ref<Object>> _marked;
    std::vector<TimedDestruction> _timedDestructions;
    /// Destroyed objects, whose memory stays for as long as a suspended task is inside one of them.
    std::vector<std::unique_ptr<Object>> _graveyard;
};

}  // namespace Engine
