#include "kest/diagnostics/log_message_recorder.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/app/frame_loop.h"
#include "engine/core/files.h"

namespace Kest {
namespace {

constexpr int kIndent = 2;

/// Such as "2031-04-09T17:05:30.25+02:00".
std::string WithFractionAndOffset(Engine::DateTime local) {
    std::string fraction = fmt::format(".{:07}", local.Ticks() % Engine::DateTime::kTicksPerSecond);
    fraction.erase(fraction.find_last_not_of(".0") + 1);
    const long minutes = std::lround(local.ToLocal().SecondsSince(local) / 60.0);
    return fmt::format("{}{}{}{:02}:{:02}", local.ToIsoString(), fraction, minutes < 0 ? '-' : '+',
                       std::abs(minutes) / 60, std::abs(minutes) % 60);
}

[[maybe_unused]] const bool kRecordsFromTheStart = [] {
    LogMessageRecorder::Initialize();
    Engine::OnEngineReset().Subscribe(&LogMessageRecorder::LogMessages, &LogMessageRecorder::Initialize);
    return true;
}();

}  // namespace

ELogType ToLogType(Engine::ELogLevel level) {
    switch (level) {
        case Engine::ELogLevel::Warning:
            return ELogType::Warning;
        case Engine::ELogLevel::Error:
            return ELogType::Error;
        case Engine::ELogLevel::Exception:
            return ELogType::Exception;
        default:
            return ELogType::Log;
    }
}

void LogMessageRecorder::Initialize() {
    LogMessages.clear();
    Engine::Log::OnMessage().Unsubscribe(&LogMessages);
    Engine::Log::OnMessage().Subscribe(&LogMessages, [](const Engine::LogMessage& message) {
        LogMessages.push_back({message.Text, message.StackTrace, ToLogType(message.Level), Engine::DateTime::Now()});
    });
}

UserReportAttachment LogMessageRecorder::ToUserReportAttachment() {
    auto json = nlohmann::ordered_json::array();
    for (const RecordedLogMessage& message : LogMessages) {
        json.push_back({{"Message", message.Message},
                        {"Stacktrace", message.Stacktrace},
                        {"Type", message.Type},
                        {"DateTime", WithFractionAndOffset(message.DateTime)}});
    }
    const std::string text = json.dump(kIndent, ' ', false, nlohmann::json::error_handler_t::replace);
    return {"Log Messages", "LogMessages.json", "application/json", Engine::ToBytes(text)};
}

}  // namespace Kest
