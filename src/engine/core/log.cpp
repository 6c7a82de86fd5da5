/*
 * Sends each message to standard error, if its level is high enough, and then to the listeners in
 * any case. `Write` and `Exception` differ only in where the stack trace comes from.
 */
#include "engine/core/log.h"

#include <array>
#include <cstdio>

#include "engine/core/stack_trace.h"

namespace Engine::Log {
namespace {

ELogLevel printLevel = ELogLevel::Info;

void Publish(const LogMessage& message) {
    // Indexed by level, so the order must match `ELogLevel`.
    constexpr std::array kPrefixes{"", "warning: ", "error: ", "exception: "};
    if (message.Level >= printLevel) {
        // Not fmt::print, which throws when the stream is closed or full.
        std::fprintf(stderr, "%s%s\n%s", kPrefixes[static_cast<int>(message.Level)], message.Text.c_str(),
                     message.StackTrace.c_str());
    }
    OnMessage().Raise(message);
}

}  // namespace

void Write(ELogLevel level, std::string text) {
    Publish({level, std::move(text), level >= ELogLevel::Error ? CaptureStackTrace() : std::string()});
}

void Exception(const std::exception& error) {
    // This error brings its own trace. For others, the trace shows where they are logged, not
    // where they were thrown.
    const auto* emptyRef = dynamic_cast<const EmptyRefError*>(&error);
    Publish({ELogLevel::Exception, error.what(), emptyRef ? emptyRef->StackTrace() : CaptureStackTrace()});
}

Event<const LogMessage&>& OnMessage() {
    static Event<const LogMessage&> event;
    return event;
}

void SetPrintLevel(ELogLevel level) {
    printLevel = level;
}

}  // namespace Engine::Log
