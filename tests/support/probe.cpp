/*
 * Lets content set two probe fields, and runs the update hook.
 */
#include "support/probe.h"

#include "engine/assets/fields.h"

FIELDS(Probe) {
    FIELD(Friend);
    FIELD(Order);
}

void Probe::Update() {
    Note("update");
    if (DuringUpdate) {
        DuringUpdate();
    }
}
