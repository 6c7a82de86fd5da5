#pragma once

#include <memory>

#include "platforms/handlers/mobile_handler.h"

namespace Mobile {
class GameServicesHandler;
}

namespace Platforms {

class ServiceSettings;

/// A phone with a game service: sign-in, achievements and progress in the cloud.
class AndroidHandler final : public MobileHandler {
public:
    explicit AndroidHandler(const ServiceSettings& services) : _services(services) {}

    void Init() override;
    void Release() override;
    void Update() override;

    /// False while nobody is signed in, so that it is offered again.
    bool UnlockAchievement(EAchievement achievement) override;
    /// Empty for a value that the service does not know.
    std::string GetAchievementUid(EAchievement achievement) const;

    void GetRemoteData() override;
    void PushRemoteData() override;
    void DeleteRemoteData() override;
    bool IsAuthenticated() override;
    std::string GetUserName() override;
    std::string GetUserId() override;
    void SignInOrShowAchievements() override;

    Mobile::GameServicesHandler& GameServices() const { return *_gameServices; }

private:
    const ServiceSettings& _services;
    std::shared_ptr<Mobile::GameServicesHandler> _gameServices;
};

}  // namespace Platforms
