/*
 * Connects the game service to the local progress. An operation opens the snapshot, is counted
 * once the open succeeds, carries out its intention, and is uncounted when the answer arrives;
 * IsDownloadingFromCloud reads that count. Progress from the cloud, whether read or found in a
 * conflict, passes through ApplyToLocalStorage, which merges, saves and then tells the listeners.
 * Nothing completes unless Update is called, since that delivers the service's answers.
 */
#include "mobile/services/cloud/game_services_handler.h"

#include "engine/core/enums.h"
#include "engine/core/log.h"
#include "gameplay/fighters/fighter_setting.h"
#include "gameplay/items/pickup_item_setting.h"
#include "gameplay/settings/game_configuration.h"
#include "platforms/persistency/persistent_progress.h"
#include "platforms/runtime.h"
#include "utils/array_utils.h"

namespace Mobile {
namespace {

using Platforms::PersistentGameData;
using Platforms::Runtime;

Snapshot ToSnapshot(const PersistentGameData& progress, std::string_view label) {
    Snapshot snapshot;
    snapshot.Data = progress.ToByteArray();
    snapshot.Description = fmt::format("{} {}", label, Engine::DateTime::UtcNow().ToString());
    return snapshot;
}

}  // namespace

GameServicesHandler::GameServicesHandler(Platforms::MobileHandler& mobileHandler,
                                         std::unique_ptr<GameServicesClient> client, std::string welcomeId)
    : _mobileHandler(mobileHandler), _client(std::move(client)), _welcomeId(std::move(welcomeId)) {}

void GameServicesHandler::AutoSignIn() {
    if (!IsAuthenticated()) {
        SignIn(false);
    }
}

void GameServicesHandler::TrySignIn() {
    if (IsAuthenticated()) {
        LoadAchievementUi();
    } else {
        SignIn(true);
    }
}

void GameServicesHandler::SignIn(bool manual) {
    _client->SignIn(manual, [this](bool success) {
        if (!success) {
            Engine::Log::Info("Failed Login");
            return;
        }
        Engine::Log::Info("Successful Login");
        // Requested at every successful sign-in and not just the first, so the service has to
        // accept an unlock it already knows.
        CompleteWelcomeAchievement();
        OnLoginSuccess.Raise();
    });
}

void GameServicesHandler::CompleteAchievement(const std::string& id) {
    _client->UnlockAchievement(id,
                               [id](bool success) { Engine::Log::Info("Unlocked: {} with success: {}", id, success); });
}

void GameServicesHandler::ReadAndWriteSave() {
    // Keeps a single subscription when this is called again before a read has succeeded; otherwise
    // one read would start several writes.
    OnRemoteDataRead.Unsubscribe(this);
    OnRemoteDataRead.Subscribe(this, &GameServicesHandler::WriteSaveGame);
    ReadSavedGame();
}

void GameServicesHandler::ClearProgressData() {
    Runtime::Progress->ProgressData.Init();
}

bool GameServicesHandler::BeginOperation(ESnapshotStatus openStatus) {
    if (openStatus != ESnapshotStatus::Success) {
        Engine::Log::Warning("Trying to open save failed with {}", Engine::EnumName(openStatus));
        return false;
    }
    // Each true returned here must be matched by exactly one decrement, on failure paths too, or
    // IsDownloadingFromCloud stays true.
    ++_currentOpenProcesses;
    return true;
}

bool GameServicesHandler::LogReadResult(ESnapshotStatus status, const Snapshot& snapshot) {
    if (status != ESnapshotStatus::Success) {
        Engine::Log::Info("Loading Failed with status {}", Engine::EnumName(status));
        return false;
    }
    Engine::Log::Info("Successfully loaded Data: trying to deserialize byte array with length {}",
                      snapshot.Data.size());
    return true;
}

void GameServicesHandler::OpenSave(OpenIntention intention) {
    if (!IsAuthenticated()) {
        return;
    }
    // Runs after a conflict, if there was one, has been resolved. A failed open is logged and ends
    // the operation without having been counted.
    const auto onOpened = [this, intention](ESnapshotStatus status) {
        if (BeginOperation(status)) {
            CarryOut(intention);
        }
    };
    _client->Open(PROGRESS_FILENAME, std::bind_front(&GameServicesHandler::MergeProgressConflict, this), onOpened);
}

void GameServicesHandler::CarryOut(OpenIntention intention) {
    switch (intention) {
        case OpenIntention::Read:
            return _client->Read(PROGRESS_FILENAME, [this](ESnapshotStatus status, const Snapshot& snapshot) {
                if (LogReadResult(status, snapshot)) {
                    // Keeps a failure while merging or saving from skipping the decrement below.
                    Engine::Log::Guarded([&] { HandleProgressBytes(snapshot); });
                }
                --_currentOpenProcesses;
            });
        case OpenIntention::Write:
            // The progress is serialized now, after the open, so it includes whatever a conflict
            // has just merged into it.
            return _client->Commit(PROGRESS_FILENAME, ToSnapshot(Runtime::Progress->ProgressData, "Saved game at"),
                                   [this](ESnapshotStatus status) {
                                       Engine::Log::Info("Save Game to remote storage completed with: {}",
                                                         Engine::EnumName(status));
                                       --_currentOpenProcesses;
                                   });
        case OpenIntention::Delete:
            // The service gives no answer to a deletion, so the operation counts as finished as
            // soon as it is requested.
            _client->Delete(PROGRESS_FILENAME);
            ClearProgressData();
            --_currentOpenProcesses;
    }
}

void GameServicesHandler::HandleProgressBytes(const Snapshot& snapshot) {
    if (const std::optional<PersistentGameData> record = PersistentGameData::FromByteArray(snapshot.Data)) {
        ApplyToLocalStorage(*record);
    } else {
        Engine::Log::Warning("couldn't deserialize remote loaded data.");
    }
    // Raised even when the bytes could not be turned into a record, so a write requested by
    // ReadAndWriteSave still goes ahead. If applying the record throws, this is skipped and the
    // write stays subscribed until the next read.
    OnRemoteDataRead.Raise();
    // Without this, a later plain read would trigger the write again.
    OnRemoteDataRead.Clear();
}

void GameServicesHandler::MergeProgressConflict(const SnapshotConflict& conflict) {
    std::optional<PersistentGameData> base = PersistentGameData::FromByteArray(conflict.Base.Data);
    const std::optional<PersistentGameData> other = PersistentGameData::FromByteArray(conflict.Conflicting.Data);
    // A version that could not be deserialized goes in as a null pointer. The result is a new
    // record that belongs to neither side.
    const auto merged = PersistentGameData::MergeGameData(base ? &*base : nullptr, other ? &*other : nullptr, true);
    // Applied before the conflict is resolved, because resolving lets the open go on, and a
    // pending write then uploads the local progress, which must already hold the merged result.
    ApplyToLocalStorage(merged);
    conflict.Resolve(ToSnapshot(merged, "Saved at"));
}

void GameServicesHandler::ApplyToLocalStorage(const PersistentGameData& record) {
    PersistentGameData& local = Runtime::Progress->ProgressData;
    Engine::Log::Info("Add Savegame: \n{}", record.ToString());
    // Called for its effect on the local progress, its first argument; the return value is not
    // used.
    PersistentGameData::MergeGameData(&local, &record, false);
    local.PostLoad();
    Runtime::Progress->SaveProgress();
    Engine::Log::Info("Final Progress File: \n{}", local.ToString());
    // Comes after the merge and the save, so listeners find the new progress in memory, and a save
    // that throws announces nothing.
    OnSaveGameChanged.Raise();
}

void GameServicesHandler::HandleAchievements(const std::vector<ServiceAchievement>& achievements) {
    std::string text;
    for (const ServiceAchievement& achievement : achievements) {
        text += fmt::format("id: {} visible: {} %: {} completed: {}\n", achievement.Id, !achievement.IsHidden,
                            achievement.PercentCompleted, achievement.IsCompleted);
    }
    // Collected into one text first, so the whole list is a single log entry.
    Engine::Log::Info("{}", text);
}

void GameServicesHandler::CreateDummyDataAndPostToProgressData(int floor, int difficulty) {
    const Gameplay::FighterSetting* fighter = Utils::ArrayUtils::RandomOrDefault(Runtime::Configuration->Fighters);
    PersistentGameData dummy;
    dummy.Init();
    dummy.UnlockItem(fighter, true);
    dummy.UnlockItem(fighter->RewardPaw, true);
    dummy.RegisterRun(fighter, floor, difficulty, {});
    // Takes the same path as a record from the cloud, so the made-up run is merged into the real
    // local progress and saved with it.
    ApplyToLocalStorage(dummy);
}

}  // namespace Mobile
