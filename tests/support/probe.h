/*
 * Records when the engine calls a component's life-cycle methods, for tests to compare with an
 * expected string. Probes share one static journal, so the calls of several objects stand in it in
 * the order they came.
 */
#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.h"

/// Writes each of its life-cycle calls into a shared journal, as "name.call ".
class Probe final : public Engine::Component {
    REFLECT(Probe, Engine::Component);

    static inline std::string Journal;
    // Empties the journal too, so the next check sees later calls alone.
    static std::string TakeJournal() { return std::exchange(Journal, {}); }

    Engine::Ref<Probe> Friend;
    Engine::EUpdateOrder Order = Engine::EUpdateOrder::Default;
    // Runs after "update" is noted, so whatever it sets off is journalled behind that entry.
    std::function<void()> DuringUpdate;

    void Note(std::string_view call) const { Journal += Owner().Name + "." + std::string(call) + " "; }

private:
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void Start() override { Note("start"); }
    void FixedUpdate() override { Note("fixed"); }
    void Update() override;
    void LateUpdate() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    Engine::EUpdateOrder UpdateOrder() const override { return Order; }
};
