#pragma once

#include <string>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/core/log.h"
#include "kest/diagnostics/user_report.h"

namespace Kest {

/// The numbers are those that the reporting service expects.
enum class ELogType { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

ELogType ToLogType(Engine::ELogLevel level);

struct RecordedLogMessage {
    std::string Message;
    std::string Stacktrace;
    ELogType Type = ELogType::Log;
    Engine::DateTime DateTime;  ///< In local time.
};

/// Keeps every message of the log from the start of the process, for problem reports.
class LogMessageRecorder {
public:
    static inline std::vector<RecordedLogMessage> LogMessages;

    /// Starts afresh. It has run before `main`.
    static void Initialize();
    static UserReportAttachment ToUserReportAttachment();
};

}  // namespace Kest
