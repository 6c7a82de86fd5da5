#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/object.h"

namespace Engine {

/// A list of listeners, called in the order they subscribed. During `Raise` it is safe to subscribe (heard from the
/// next raise on), to unsubscribe (at once), and to destroy a listener or the event itself.
template <class... Args>
class Event {
public:
    Event() = default;
    /// Listeners belong to one event: a copy of the record that holds it starts without any.
    Event(const Event&) {}
    Event& operator=(const Event&) { return *this; }  // NOLINT(*-unhandled-self-assignment)
    ~Event() { Clear(); }

    /// `handler` is a callable or a member function of `owner`. An owner that is an `Object` is forgotten when it is
    /// destroyed; any other must unsubscribe first.
    template <class Owner, class Handler>
    void Subscribe(Owner* owner, Handler handler) {
        auto listener = std::make_shared<Listener>();
        listener->Key = KeyOf(owner);
        if constexpr (std::is_convertible_v<Owner*, const Object*>) {
            listener->IsTracked = true;
            listener->Tracked = Ref<const Object>(owner);
        }
        if constexpr (std::is_member_function_pointer_v<Handler>) {
            listener->Call = [owner, handler](Args... args) { (owner->*handler)(args...); };
        } else {
            listener->Call = std::move(handler);
        }
        std::erase_if(_listeners, [](const auto& other) { return !other->IsListening(); });
        _listeners.push_back(std::move(listener));
    }

    /// Removes every listener of `owner`.
    template <class Owner>
    void Unsubscribe(const Owner* owner) {
        for (const auto& listener : _listeners) {
            listener->IsRemoved |= listener->Key == KeyOf(owner);
        }
    }

    void Clear() {
        for (const auto& listener : _listeners) {
            listener->IsRemoved = true;
        }
        _listeners.clear();
    }

    void Raise(Args... args) const {
        for (const auto& listener : std::vector(_listeners)) {
            if (listener->IsListening()) {
                listener->Call(args...);
            }
        }
    }

private:
    struct Listener {
        const void* Key = nullptr;
        Ref<const Object> Tracked;
        bool IsTracked = false;
        bool IsRemoved = false;
        std::function<void(Args...)> Call;

        bool IsListening() const { return !IsRemoved && (!IsTracked || Tracked); }
    };

    template <class Owner>
    static const void* KeyOf(const Owner* owner) {
        if constexpr (std::is_convertible_v<const Owner*, const Object*>) {
            return static_cast<const Object*>(owner);
        } else {
            return owner;
        }
    }

    std::vector<std::shared_ptr<Listener>> _listeners;
};

}  // namespace Engine
