#pragma once

#include <deque>
#include <string>

#include "engine/assets/asset.h"
#include "engine/core/object.h"
#include "engine/tasks/task.h"
#include "kest/diagnostics/user_report.h"

namespace Kest {

class UserReportingSettings final : public Engine::Asset {
    REFLECT(UserReportingSettings, Engine::Asset);

public:
    std::string Host;  ///< Such as "https://reports.example". Without one, reports are written to the data folder.
    std::string ProjectIdentifier;
};

struct UserReportingClientConfiguration {
    int FramesPerMeasure = 0;
    size_t MaximumEventCount = 0;
    size_t MaximumMeasureCount = 0;
    size_t MaximumScreenshotCount = 0;
};

/// Keeps the recent past of the game (log lines, frame times, screenshots), and sends reports that include it.
/// It sends nothing on its own but the ping.
class UserReportingClient final : public Engine::Object {
public:
    UserReportingClient(const UserReportingSettings& settings, UserReportingClientConfiguration configuration);

    void Ping() const;
    /// Call every frame.
    void Update();

    /// Scaled down to fit the given size. A machine that cannot draw takes none.
    void TakeScreenshot(int maximumWidth, int maximumHeight);
    void ClearScreenshots() { _screenshots.clear(); }

    UserReport CreateUserReport() const;
    /// Ends with whether the report arrived.
    Engine::TaskOf<bool> SendUserReport(UserReport report) const;

private:
    const UserReportingSettings& _settings;
    UserReportingClientConfiguration _configuration;
    std::deque<std::string> _events;
    std::deque<double> _measures;
    std::deque<UserReportScreenshot> _screenshots;
    int _measuredFrames = 0;
    double _measuredSeconds = 0.0;
};

}  // namespace Kest
