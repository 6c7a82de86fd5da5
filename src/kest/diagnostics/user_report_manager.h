#pragma once

#include <functional>
#include <optional>

#include "kest/common/component_publisher.h"
#include "kest/diagnostics/user_reporting_client.h"

namespace Kest {

/// Runs the reporting client for the life of the process, and sends one report at a time.
class UserReportManager final : public ComponentPublishBehaviour<UserReportManager> {
    REFLECT(UserReportManager, Engine::Component);

public:
    static UserReportingClientConfiguration GetConfiguration();
    /// Null until a manager has started.
    static UserReportingClient* Client();

    /// `onDone` learns whether the report arrived. It did not if another was still on its way.
    static void CreateAndSendUserReport(const std::string& userId, const std::string& email, const std::string& message,
                                        std::vector<UserReportAttachment> attachments,
                                        std::function<void(bool)> onDone);

protected:
    void OnPublish() override;
    void OnStart() override;
    void Update() override;
    void Destroyed() override;

private:
    Engine::Task Send(UserReport report, std::function<void(bool)> onDone);

    const UserReportingSettings* _settings = nullptr;
    std::optional<UserReportingClient> _client;
    bool _isCreatingUserReport = false;
};

}  // namespace Kest
