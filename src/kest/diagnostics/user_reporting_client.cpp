#include "kest/diagnostics/user_reporting_client.h"

#include <algorithm>

#include "engine/app/application.h"
#include "engine/assets/fields.h"
#include "engine/assets/localization.h"
#include "engine/core/enums.h"
#include "engine/core/files.h"
#include "engine/core/guid.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/net/url.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "utils/web_request_helper.h"

namespace Kest {
namespace {

constexpr const char* kServicePath = "/api/userreporting";
constexpr float kUploadTimeoutSeconds = 60.0f;
constexpr double kMillisecondsPerSecond = 1'000.0;

template <typename T>
void KeepLatest(std::deque<T>& values, T value, size_t limit) {
    values.push_back(std::move(value));
    if (values.size() > limit) {
        values.pop_front();
    }
}

bool WriteToDataFolder(const std::string& json) {
    try {
        Engine::Files::Replace(
            Engine::Application::DataFolder() / "Reports" / (Engine::Guid::New().ToString() + ".json"), json);
        return true;
    } catch (const std::exception& error) {
        Engine::Log::Warning("The report was not stored: {}", error.what());
        return false;
    }
}

}  // namespace

FIELDS(UserReportingSettings) {
    FIELD(Host);
    FIELD(ProjectIdentifier);
}

UserReportingClient::UserReportingClient(const UserReportingSettings& settings,
                                         UserReportingClientConfiguration configuration)
    : _settings(settings), _configuration(configuration) {
    Engine::Log::OnMessage().Subscribe(this, [this](const Engine::LogMessage& message) {
        KeepLatest(_events, message.Text, _configuration.MaximumEventCount);
    });
}

void UserReportingClient::Ping() const {
    if (!_settings.Host.empty()) {
        const std::string address = fmt::format("{}{}/projects/{}/ping", Engine::OriginOf(_settings.Host), kServicePath,
                                                Engine::EscapePathSegment(_settings.ProjectIdentifier));
        Engine::Web::Send(Utils::WebRequestHelper::Post(address, "\"Ping\""));
    }
}

void UserReportingClient::Update() {
    _measuredSeconds += Engine::Time::RealDelta();
    if (++_measuredFrames >= _configuration.FramesPerMeasure) {
        KeepLatest(_measures, _measuredSeconds / _measuredFrames * kMillisecondsPerSecond,
                   _configuration.MaximumMeasureCount);
        _measuredFrames = 0;
        _measuredSeconds = 0.0;
    }
}

void UserReportingClient::TakeScreenshot(int maximumWidth, int maximumHeight) {
    try {
        const Engine::Bitmap screen = Engine::Renderer::Screenshot();
        const Engine::Vec2 size(screen.Width(), screen.Height());
        const Engine::Vec2 room = Engine::Vec2(maximumWidth, maximumHeight) / size;
        const Engine::Vec2Int fitted(glm::round(size * std::min({room.x, room.y, 1.0f})));
        KeepLatest(_screenshots, {fitted.x, fitted.y, screen.Resized(fitted.x, fitted.y).EncodePng()},
                   _configuration.MaximumScreenshotCount);
    } catch (const std::exception& error) {
        Engine::Log::Warning("The report will have no screenshot: {}", error.what());
    }
}

UserReport UserReportingClient::CreateUserReport() const {
    UserReport report;
    report.ProjectIdentifier = _settings.ProjectIdentifier;
    report.DeviceMetadata = {{"Platform", std::string(Engine::EnumName(Engine::Application::Platform()))},
                             {"Version", Engine::Application::Version()},
                             {"Language", Engine::Localization::CurrentLanguageCode()},
                             {"Screen", fmt::format("{}x{}", Engine::Screen::Width(), Engine::Screen::Height())}};
    report.Events.assign(_events.begin(), _events.end());
    report.Measures.assign(_measures.begin(), _measures.end());
    report.Screenshots.assign(_screenshots.begin(), _screenshots.end());
    return report;
}

Engine::TaskOf<bool> UserReportingClient::SendUserReport(UserReport report) const {
    if (_settings.Host.empty()) {
        co_return WriteToDataFolder(report.ToJson());
    }
    auto request = Utils::WebRequestHelper::Post(Engine::OriginOf(_settings.Host) + kServicePath, report.ToJson());
    request.TimeoutSeconds = kUploadTimeoutSeconds;
    const auto response = Engine::Web::Send(request);
    co_await Engine::Until([response] { return response->IsDone(); });
    if (!response->Succeeded()) {
        Engine::Log::Warning("The report was not sent: {}", response->Error);
    }
    co_return response->Succeeded();
}

}  // namespace Kest
