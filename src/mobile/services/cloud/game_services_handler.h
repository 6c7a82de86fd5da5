#pragma once

#include <memory>
#include <optional>
#include <set>

#include "engine/core/event.h"
#include "mobile/services/cloud/game_services_client.h"

namespace Gameplay {
class GameData;
}

namespace Platforms {
class MobileHandler;
class PersistentGameData;
}  // namespace Platforms

namespace Mobile {

enum class OpenIntention { Read = 0, Write = 1, Delete = 2 };

/// The game's bridge to the phone's game service. While nobody is signed in, everything about snapshots is ignored;
/// failures are logged and leave the local files as they were.
class GameServicesHandler {
public:
    static constexpr const char* PROGRESS_FILENAME = "Progress_Save";
    static constexpr const char* RUN_FILENAME = "Run_Save";

    /// Its listeners are dropped after each successful read of the progress.
    Engine::Event<> OnRemoteDataRead;
    Engine::Event<> OnSaveGameChanged;
    Engine::Event<> OnLoginSuccess;
    Engine::Event<int> OnSaveSlotRemotelyUpdated;
    Engine::Event<int> OnCloudSlotLoadIssue;

    GameServicesHandler(Platforms::MobileHandler& mobileHandler, std::unique_ptr<GameServicesClient> client,
                        std::string welcomeId);

    /// Delivers the service's answers.
    void Update() { _client->Update(); }

    bool IsAuthenticated() const { return _client->IsAuthenticated(); }
    std::string PlayerName() const { return _client->PlayerName(); }
    std::string PlayerId() const { return _client->PlayerId(); }
    bool IsDownloadingFromCloud() const { return _currentOpenProcesses > 0; }
    void AutoSignIn();
    /// Signs in, or shows the achievements of a player who already is.
    void TrySignIn();

    void LoadAchievementUi() { _client->ShowAchievements(); }
    void CompleteAchievement(const std::string& id);
    void CompleteWelcomeAchievement() { CompleteAchievement(_welcomeId); }

    // The progress. Whatever is read is merged into the local progress, and so is a conflict.
    void DownloadSave() { ReadSavedGame(); }
    void ReadSavedGame() { OpenSave(OpenIntention::Read); }
    void WriteSaveGame() { OpenSave(OpenIntention::Write); }
    void DeleteGameData() { OpenSave(OpenIntention::Delete); }
    /// Writes after the next successful read, so that nothing in the cloud is overwritten unseen.
    void ReadAndWriteSave();
    static void ClearProgressData();

    // The runs. The player settles a conflict. A request for a slot that is busy is skipped.
    void ReadRunGame(int slot) { OpenRunSave(OpenIntention::Read, slot, nullptr); }
    void WriteRunGame(const std::shared_ptr<Gameplay::GameData>& run);
    void DeleteRunData(int slot) { OpenRunSave(OpenIntention::Delete, slot, nullptr); }

    // For debugging.
    static void HandleAchievements(const std::vector<ServiceAchievement>& achievements);
    void CreateDummyDataAndPostToProgressData(int floor, int difficulty);

private:
    void SignIn(bool manual);
    /// Counts an operation in flight, or logs why there is none.
    bool BeginOperation(ESnapshotStatus openStatus);
    static bool LogReadResult(ESnapshotStatus status, const Snapshot& snapshot);

    void OpenSave(OpenIntention intention);
    void CarryOut(OpenIntention intention);
    void HandleProgressBytes(const Snapshot& snapshot);
    void MergeProgressConflict(const SnapshotConflict& conflict);
    void ApplyToLocalStorage(const Platforms::PersistentGameData& record);

    void OpenRunSave(OpenIntention intention, int slot, std::shared_ptr<Gameplay::GameData> run);
    void CarryOutForRun(OpenIntention intention, int slot, Gameplay::GameData* run);
    void FinishRunOperation(int slot);
    bool HandleRunBytes(int slot, const Snapshot& snapshot);
    void AskAboutRunConflict(int slot, const SnapshotConflict& conflict);
    void StoreRun(int slot, Gameplay::GameData& run);

    Platforms::MobileHandler& _mobileHandler;
    std::unique_ptr<GameServicesClient> _client;
    std::string _welcomeId;
    std::set<int> _busySlots;
    int _currentOpenProcesses = 0;
};

}  // namespace Mobile
