#include "kest/diagnostics/user_report_manager.h"

#include "engine/assets/fields.h"
#include "engine/core/log.h"
#include "kest/extensions/string_extensions.h"

namespace Kest {
namespace {

constexpr int kShortestCutSummary = 20;

void AddDimension(UserReport& report, const std::string& name, std::string value) {
    for (const auto& [metadataName, metadataValue] : report.DeviceMetadata) {
        if (metadataName == name) {
            value = metadataValue;
        }
    }
    report.Dimensions.emplace_back(name, std::move(value));
}

}  // namespace

FIELDS(UserReportManager) {
    FIELD(_settings).Required();
}

UserReportingClientConfiguration UserReportManager::GetConfiguration() {
    return {.FramesPerMeasure = 60, .MaximumEventCount = 100, .MaximumMeasureCount = 300, .MaximumScreenshotCount = 10};
}

UserReportingClient* UserReportManager::Client() {
    return Instance && Instance->_client ? &*Instance->_client : nullptr;
}

void UserReportManager::CreateAndSendUserReport(const std::string& userId, const std::string& email,
                                                const std::string& message,
                                                std::vector<UserReportAttachment> attachments,
                                                std::function<void(bool)> onDone) {
    if (!Client() || Instance->_isCreatingUserReport) {
        onDone(false);
        return;
    }
    UserReport report = Client()->CreateUserReport();
    if (report.ProjectIdentifier.empty()) {
        Engine::Log::Warning("The project identifier of the user reports is not set");
    }
    report.IsSilent = false;
    AddDimension(report, "Platform", "Unknown");
    AddDimension(report, "Version", "0.0");
    report.Fields = {{"UserId", userId}, {"Email", email}, {"Message", message}};
    report.Summary = StringExtensions::TruncateAtWord(message, kShortestCutSummary);
    report.Attachments = std::move(attachments);
    Instance->StartTask(Instance->Send(std::move(report), std::move(onDone)));
}

Engine::Task UserReportManager::Send(UserReport report, std::function<void(bool)> onDone) {
    _isCreatingUserReport = true;
    const bool hasArrived = co_await Client()->SendUserReport(std::move(report));
    _isCreatingUserReport = false;
    onDone(hasArrived);
}

void UserReportManager::OnPublish() {
    Engine::KeepAcrossScenes(Owner());
}

void UserReportManager::OnStart() {
    _client.emplace(*_settings, GetConfiguration()).Ping();
}

void UserReportManager::Update() {
    if (_client) {
        _client->Update();
    }
}

void UserReportManager::Destroyed() {
    Engine::Destroy(Owner());
}

}  // namespace Kest
