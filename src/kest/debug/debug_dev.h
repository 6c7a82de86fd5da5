#pragma once

#include <string>

#include "engine/core/log.h"
#include "engine/scene/scene_object.h"

namespace Kest {

/// The log, with the object that a message is about.
class DebugDev {
public:
    static void Log(const std::string& message, const Engine::SceneObject* context = nullptr) {
        Write(Engine::ELogLevel::Info, message, context);
    }
    static void LogWarning(const std::string& message, const Engine::SceneObject* context = nullptr) {
        Write(Engine::ELogLevel::Warning, message, context);
    }
    static void LogError(const std::string& message, const Engine::SceneObject* context = nullptr) {
        Write(Engine::ELogLevel::Error, message, context);
    }

private:
    static void Write(Engine::ELogLevel level, const std::string& message, const Engine::SceneObject* context) {
        Engine::Log::Write(level, context ? message + " (" + context->Path() + ")" : message);
    }
};

}  // namespace Kest
