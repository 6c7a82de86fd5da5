#pragma once

#include <span>

#include "platforms/handlers/file_handler.h"

namespace Platforms {

/// Phones: files like a desktop, plus the operations of a game-services cloud, which do nothing on a phone without one.
class MobileHandler : public FileHandler, public Engine::Object {
public:
    static constexpr const char* CloudFirstStartupKey = "CloudUsed";

    /// Cloud data has changed the local progress.
    static inline Engine::Event<> OnSaveGameChanged;
    static inline Engine::Event<> OnLoginSuccess;
    static inline Engine::Event<> OnCloudModified;

    /// The running platform's handler; null on anything but a phone.
    static MobileHandler* Current();

    void Init() override;
    void Release() override;
    Engine::DateTime GetLastModifiedTime(int saveSlot) override;

    virtual void SetInTitleScene(bool /*active*/) {}
    virtual void SubscribeToCloudSlotSyncIssues() {}
    virtual void UnSubscribeFromCloudSlotSyncIssues() {}

    /// Merges the cloud's progress into the local one.
    virtual void GetRemoteData() {}
    /// The same, and then uploads the result.
    virtual void PushRemoteData() {}
    /// Also resets the local progress.
    virtual void DeleteRemoteData() {}
    virtual void OnCloudRefreshRequested() { GetRemoteData(); }

    // No phone keeps runs in the cloud so far.
    virtual void GetRemoteRunSaveData() {}
    virtual void SaveRemoteRunSaveData(Gameplay::GameData& /*runData*/) {}
    virtual void DeleteRemoteRunSaveData(int /*slot*/) {}
    void TryDecideBetweenLocalAndCloudSlot(int /*slot*/, const Gameplay::GameData& /*cloudData*/,
                                           std::span<const uint8_t> /*cloudByteArray*/,
                                           Engine::DateTime /*cloudLastModifiedTime*/) {}

    virtual bool IsAuthenticated() { return false; }
    /// These two are empty while nobody is signed in.
    virtual std::string GetUserName() { return {}; }
    virtual std::string GetUserId() { return {}; }
    virtual void SignInOrShowAchievements() {}

    static void InvokeSaveGameChange() { OnSaveGameChanged.Raise(); }
    static void InvokeLoginSuccess() { OnLoginSuccess.Raise(); }
    static void InvokeCloudModified() { OnCloudModified.Raise(); }

protected:
    SettingsData UnmentionedSettings() const override;
    std::optional<PersistentGameData> ReadProgress(const std::filesystem::path& file) const override;
    void WriteProgress(const std::filesystem::path& file, const PersistentGameData& data) const override;
};

class IosHandler : public MobileHandler {};

class IosArcadeHandler final : public IosHandler {};

/// A saved game as the iPhone's game centre describes it.
struct SavedGameDataGameCenter {
    std::string DeviceName;
    std::string Name;
    double ModificationDate = 0.0;
};

}  // namespace Platforms
