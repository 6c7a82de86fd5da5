#pragma once

#include "engine/assets/loader.h"
#include "engine/assets/type_info.h"

namespace Engine {

/// Calls `Validate` on a record and on everything that its fields hold.
inline void ValidateRecord(const Record& record, Validation validation) {
    struct Validator final : ContentVisitor {
        Validation* Check = nullptr;

        void OnRecord(const TypeInfo& type, void* object) override {
            if (type.Validate) {
                type.Validate(object, *Check);
            }
        }
    } validator;
    validator.Check = &validation;
    VisitRecord(record, validator);
}

}  // namespace Engine
