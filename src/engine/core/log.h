#pragma once

#include <cstdint>
#include <exception>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "engine/core/event.h"

namespace Engine {

enum class ELogLevel : std::uint8_t { Info, Warning, Error, Exception };

struct LogMessage {
    ELogLevel Level = ELogLevel::Info;
    std::string Text;
    std::string StackTrace;  ///< Empty below `Error`.
};

/// The log goes to standard error and to whoever listens. Main thread only.
namespace Log {

void Write(ELogLevel level, std::string text);
void Exception(const std::exception& error);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(ELogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(ELogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(ELogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Raised for every message, printed or not.
Event<const LogMessage&>& OnMessage();
/// Messages below `level` are not printed.
void SetPrintLevel(ELogLevel level);

/// Calls game code from the engine: an exception is logged and goes no further.
template <class Action>
void Guarded(Action&& action) {
    try {
        std::forward<Action>(action)();
    } catch (const std::exception& error) {
        Exception(error);
    }
}

}  // namespace Log
}  // namespace Engine
