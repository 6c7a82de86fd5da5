#pragma once

#include <vector>

#include "engine/physics/collider.h"

class b2Contact;

namespace Engine {

/// Turns the solver's contacts, of which two colliders can have many, into one callback for each pair.
class CollisionReporter {
public:
    void Watch(Collider& collider) { _watched.push_back(&collider); }
    void Forget(Collider& collider) { std::erase(_watched, &collider); }

    /// During the step, while the velocities are still those of the approach.
    void NoteMeeting(b2Contact& contact);
    /// After the step, when the callbacks are free to change the world.
    void Deliver();

private:
    std::vector<Collision> FindTouching() const;

    std::vector<Collider*> _watched;
    std::vector<Collision> _meetings;
    std::vector<Collision> _touching;
};

}  // namespace Engine
