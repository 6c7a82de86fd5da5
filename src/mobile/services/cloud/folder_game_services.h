#pragma once

#include <deque>
#include <filesystem>
#include <set>

#include "engine/core/event.h"
#include "mobile/services/cloud/game_services_client.h"

namespace Mobile {

/// A game service whose cloud is a folder, which several installations may share.
///
/// Every stored snapshot has a revision, and each device remembers the one it last read or wrote. A commit on top of
/// any other revision would lose what another device wrote, so it waits on the device, and the next open reports it as
/// a conflict.
class FolderGameServices final : public GameServicesClient {
public:
    /// The service's achievements screen is wanted, with the identifiers that are unlocked.
    static inline Engine::Event<const std::set<std::string>&> OnShowAchievements;

    FolderGameServices(std::filesystem::path cloudFolder, std::filesystem::path deviceFolder);

    void Update() override;

    void SignIn(bool manual, Answer<bool> onResult) override;
    bool IsAuthenticated() const override { return !_playerId.empty(); }
    std::string PlayerId() const override { return _playerId; }
    std::string PlayerName() const override;

    void UnlockAchievement(const std::string& id, Answer<bool> onResult) override;
    void ShowAchievements() override;

    void Open(const std::string& name, Answer<const SnapshotConflict&> onConflict,
              Answer<ESnapshotStatus> onOpened) override;
    void Read(const std::string& name, Answer<ESnapshotStatus, const Snapshot&> onRead) override;
    void Commit(const std::string& name, Snapshot snapshot, Answer<ESnapshotStatus> onCommitted) override;
    void Delete(const std::string& name) override;

private:
    /// In a later `Update`, does `work` while no other device can, and answers with how it went.
    void Request(std::function<void()> work, Answer<ESnapshotStatus> onDone, bool needsSignIn = true);
    ESnapshotStatus Attempt(const std::function<void()>& work) const;
    void Store(const std::string& name, Snapshot snapshot, const std::string& baseRevision) const;
    std::set<std::string> UnlockedAchievements() const;

    std::filesystem::path CloudFile(const std::string& name) const;
    std::filesystem::path WaitingFile(const std::string& name) const;
    std::filesystem::path KnownRevisionFile(const std::string& name) const;

    std::filesystem::path _cloudFolder;
    std::filesystem::path _deviceFolder;
    std::string _playerId;
    std::deque<std::function<void()>> _requests;
};

}  // namespace Mobile
