/*
 * Gives each object a slot whose generation handles compare with their own. Expiry raises the
 * generation, which empties the handles bound earlier, and puts the slot on a free list that the
 * next construction takes from first.
 */
#include "engine/core/object.h"

#include <deque>

#include "engine/core/stack_trace.h"

namespace Engine {
namespace {

Detail::HandleSlot* firstFreeSlot = nullptr;

Detail::HandleSlot* TakeSlot() {
    // Never destroyed: handles in static storage are still tested while the process exits.
    static auto* slots = new std::deque<Detail::HandleSlot>();
    if (!firstFreeSlot) {
        // A deque that grows at its end leaves its elements in place, so pointers to older slots
        // hold.
        return &slots->emplace_back();
    }
    Detail::HandleSlot* slot = firstFreeSlot;
    firstFreeSlot = slot->NextFree;
    return slot;
}

}  // namespace

Object::Object() : _slot(TakeSlot()) {
    _slot->Target = this;
}

Object::~Object() {
    Expire();
}

void Object::Expire() {
    // A second call does nothing, so the slot joins the free list once.
    if (_slot) {
        *_slot = {nullptr, _slot->Generation + 1, firstFreeSlot};
        firstFreeSlot = _slot;
        _slot = nullptr;
    }
}

Pin::Pin(const Object* object) : _object(object) {
    if (_object) {
        ++_object->_pins;
    }
}

Pin::~Pin() {
    if (_object) {
        --_object->_pins;
    }
}

EmptyRefError::EmptyRefError()
    : std::logic_error("Use of a reference that is empty, or whose object was destroyed"),
      _stackTrace(CaptureStackTrace()) {}

void RefBase::ThrowEmpty() {
    throw EmptyRefError();
}

}  // namespace Engine
