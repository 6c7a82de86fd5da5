/*
 * Connects the game to a game service for sign-in, achievements and cloud saves. Init builds the
 * service handler on a client that works with two folders under the data folder, and the other
 * methods pass their calls on to it. Init must therefore run before them, and Release undoes its
 * subscriptions.
 */
#include "platforms/handlers/android_handler.h"

#include "engine/app/application.h"
#include "mobile/services/cloud/folder_game_services.h"
#include "mobile/services/cloud/game_services_handler.h"
#include "platforms/settings/service_settings.h"

namespace Platforms {

void AndroidHandler::Init() {
    MobileHandler::Init();
    const std::filesystem::path data = Engine::Application::DataFolder();
    auto client = std::make_unique<Mobile::FolderGameServices>(data / _services.CloudFolder, data / "GameServices");
    _gameServices =
        std::make_shared<Mobile::GameServicesHandler>(*this, std::move(client), _services.WelcomeAchievementId);
    // Both subscriptions come before AutoSignIn, so that a login that succeeds right away is not
    // missed.
    _gameServices->OnSaveGameChanged.Subscribe(this, &InvokeSaveGameChange);
    _gameServices->OnLoginSuccess.Subscribe(this, &InvokeLoginSuccess);
    _gameServices->AutoSignIn();
}

void AndroidHandler::Release() {
    MobileHandler::Release();
    // The shared handler can live on after this object, so its events must not keep pointing here.
    _gameServices->OnSaveGameChanged.Unsubscribe(this);
    _gameServices->OnLoginSuccess.Unsubscribe(this);
}

void AndroidHandler::Update() {
    _gameServices->Update();
}

bool AndroidHandler::UnlockAchievement(EAchievement achievement) {
    if (achievement == EAchievement::None || !IsAuthenticated()) {
        return false;
    }
    // An achievement without an id is passed on as an empty string, and the result is still true.
    _gameServices->CompleteAchievement(GetAchievementUid(achievement));
    return true;
}

std::string AndroidHandler::GetAchievementUid(EAchievement achievement) const {
    // Ids are stored from index 0 for the value 1. With 3 ids, value 3 reads index 2 and value 4
    // gives an empty string. A value of 0 wraps round to the largest size_t and fails the same
    // test.
    const size_t index = static_cast<size_t>(achievement) - 1;
    return index < _services.AchievementIds.size() ? _services.AchievementIds[index] : "";
}

void AndroidHandler::GetRemoteData() {
    _gameServices->DownloadSave();
}

void AndroidHandler::PushRemoteData() {
    _gameServices->ReadAndWriteSave();
}

void AndroidHandler::DeleteRemoteData() {
    _gameServices->DeleteGameData();
}

bool AndroidHandler::IsAuthenticated() {
    return _gameServices->IsAuthenticated();
}

std::string AndroidHandler::GetUserName() {
    return _gameServices->PlayerName();
}

std::string AndroidHandler::GetUserId() {
    return _gameServices->PlayerId();
}

void AndroidHandler::SignInOrShowAchievements() {
    _gameServices->TrySignIn();
}

}  // namespace Platforms
