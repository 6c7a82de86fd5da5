#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace Engine {

class Object;

namespace Detail {

/// Slots are never freed, only reused under a new generation, so a handle can always be tested.
struct HandleSlot {
    Object* Target = nullptr;
    std::uint32_t Generation = 0;
    HandleSlot* NextFree = nullptr;
};

}  // namespace Detail

/// Anything that a `Ref` can point at: scene objects, components, and whatever else derives from it.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    /// False once destruction is complete. Only code that pinned the object can still ask.
    bool Exists() const { return _slot != nullptr; }
    bool IsPinned() const { return _pins > 0; }

protected:
    /// Empties every handle to this object.
    void Expire();

private:
    friend class RefBase;
    friend class Pin;

    Detail::HandleSlot* _slot;
    mutable int _pins = 0;
};

/// Keeps the memory of a scene object or component in place after its destruction, for code that is still inside it.
class Pin {
public:
    explicit Pin(const Object* object);
    ~Pin();
    Pin(const Pin&) = delete;
    Pin& operator=(const Pin&) = delete;

private:
    const Object* _object;
};

/// Thrown on use of an empty `Ref`. Like any exception it ends the current callback or task, and is logged.
class EmptyRefError final : public std::logic_error {
public:
    EmptyRefError();
    const std::string& StackTrace() const { return _stackTrace; }

private:
    std::string _stackTrace;
};

/// The part of `Ref<T>` that does not depend on `T`.
class RefBase {
public:
    explicit operator bool() const { return Target() != nullptr; }
    Object* Target() const { return _slot && _slot->Generation == _generation ? _slot->Target : nullptr; }
    /// For the loader and for copying; the caller vouches for the type.
    void Rebind(const Object* target) {
        _slot = target ? target->_slot : nullptr;
        _generation = _slot ? _slot->Generation : 0;
    }

    friend bool operator==(const RefBase& a, const RefBase& b) { return a.Target() == b.Target(); }
    friend bool operator==(const RefBase& a, std::nullptr_t) { return !a; }

protected:
    Object& Require() const {
        Object* target = Target();
        if (!target) {
            ThrowEmpty();
        }
        return *target;
    }

private:
    [[noreturn]] static void ThrowEmpty();

    const Detail::HandleSlot* _slot = nullptr;
    std::uint32_t _generation = 0;
};

/// A checked handle that reads as empty once its target is gone. Converts to and from `T*`.
/// `T` may be incomplete wherever the handle is only stored, copied, compared or tested.
template <class T>
class Ref : public RefBase {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) { Rebind(target); }
    template <class Derived>
        requires(!std::is_same_v<Derived, T> && std::is_convertible_v<Derived*, T*>)
    Ref(const Ref<Derived>& other) : RefBase(other) {}

    T* Get() const { return static_cast<T*>(Target()); }
    operator T*() const { return Get(); }
    T* operator->() const { return static_cast<T*>(&Require()); }
    T& operator*() const { return static_cast<T&>(Require()); }

    /// Empty unless the target is a `Derived`.
    template <class Derived>
    Ref<Derived> As() const {
        return dynamic_cast<Derived*>(Target());
    }
};

}  // namespace Engine
