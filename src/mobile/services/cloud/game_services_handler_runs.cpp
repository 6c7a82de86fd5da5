/*
 * Handles the saved runs, each slot having its own snapshot. OpenRunSave marks the slot as busy,
 * opens the snapshot and passes on to CarryOutForRun, and FinishRunOperation ends the operation.
 * Every path that ends an operation has to release the slot, or later requests for it are skipped.
 * The count of open operations is shared with the progress, but rises only after a successful
 * open, so paths that end earlier release the slot alone.
 */
#include "engine/core/enums.h"
#include "engine/core/log.h"
#include "gameplay/run/game_data.h"
#include "mobile/services/cloud/game_services_handler.h"
#include "mobile/services/cloud/mobile_save_game_conflict_resolver.h"
#include "platforms/handlers/mobile_handler.h"

namespace Mobile {
namespace {

using Gameplay::GameData;

std::string SnapshotName(int slot) {
    // Slot 2 is stored as Run_Save2.
    return fmt::format("{}{}", GameServicesHandler::RUN_FILENAME, slot);
}

Snapshot ToSnapshot(GameData& run) {
    Snapshot snapshot;
    snapshot.Data = run.ToByteArray();
    snapshot.Description = Engine::DateTime::UtcNow().ToString();
    snapshot.PlayedSeconds =
        run.Statistics.GetStat(Gameplay::EStatisticType::TotalTimeInSeconds, Gameplay::EStatisticScope::Run);
    return snapshot;
}

}  // namespace

void GameServicesHandler::WriteRunGame(const std::shared_ptr<GameData>& run) {
    if (run) {
        OpenRunSave(OpenIntention::Write, run->SaveSlot, run);
    } else {
        Engine::Log::Warning("Empty run data is not uploaded; delete a run with DeleteRunData");
    }
}

void GameServicesHandler::OpenRunSave(OpenIntention intention, int slot, std::shared_ptr<GameData> run) {
    if (!IsAuthenticated()) {
        return;
    }
    // The insertion is both the test and the mark: it reports false when the slot was already
    // there. A skipped request is not queued for later.
    if (!_busySlots.insert(slot).second) {
        Engine::Log::Info("Cloud slot {} is busy; skipped: {}", slot, Engine::EnumName(intention));
        return;
    }
    // The callback shares ownership of the run, which keeps it alive until the service answers and
    // lets CarryOutForRun take a plain pointer. For reads and deletions it is null.
    const auto onOpened = [this, intention, slot, run = std::move(run)](ESnapshotStatus status) {
        if (BeginOperation(status)) {
            CarryOutForRun(intention, slot, run.get());
        } else {
            // The failed open was not counted, so FinishRunOperation would lower the count once
            // too often.
            _busySlots.erase(slot);
        }
    };
    _client->Open(SnapshotName(slot), std::bind_front(&GameServicesHandler::AskAboutRunConflict, this, slot), onOpened);
}

void GameServicesHandler::CarryOutForRun(OpenIntention intention, int slot, GameData* run) {
    switch (intention) {
        case OpenIntention::Read:
            return _client->Read(SnapshotName(slot), [this, slot](ESnapshotStatus status, const Snapshot& snapshot) {
                if (!LogReadResult(status, snapshot) || !HandleRunBytes(slot, snapshot)) {
                    // The slot is still busy while the listeners run, so a new request for it from
                    // one of them would be skipped.
                    OnCloudSlotLoadIssue.Raise(slot);
                }
                FinishRunOperation(slot);
            });
        case OpenIntention::Write:
            // The run is never null here, since WriteRunGame turns null away. It is serialized
            // only now, so changes made while the snapshot was opening are uploaded too.
            return _client->Commit(SnapshotName(slot), ToSnapshot(*run), [this, slot](ESnapshotStatus status) {
                Engine::Log::Info("Save Run Game to remote storage completed with: {}", Engine::EnumName(status));
                FinishRunOperation(slot);
            });
        case OpenIntention::Delete:
            _client->Delete(SnapshotName(slot));
            FinishRunOperation(slot);
    }
}

void GameServicesHandler::FinishRunOperation(int slot) {
    --_currentOpenProcesses;
    _busySlots.erase(slot);
}

bool GameServicesHandler::HandleRunBytes(int slot, const Snapshot& snapshot) {
    // A snapshot that does not exist also arrives as empty data, and so ends up as a load issue.
    if (snapshot.Data.empty()) {
        Engine::Log::Info("couldn't deserialize remote loaded data. Data is empty.");
        return false;
    }
    const std::shared_ptr<GameData> run = GameData::FromByteArray(snapshot.Data);
    if (!run) {
        Engine::Log::Warning("couldn't deserialize remote loaded data.");
        return false;
    }
    // A local save is never overwritten here without a decision between the two. The result is
    // true in both cases: it says that the bytes were readable, not that the run was stored.
    if (_mobileHandler.HasSave(slot)) {
        _mobileHandler.TryDecideBetweenLocalAndCloudSlot(slot, *run, snapshot.Data, snapshot.LastModified);
    } else {
        StoreRun(slot, *run);
    }
    return true;
}

void GameServicesHandler::AskAboutRunConflict(int slot, const SnapshotConflict& conflict) {
    const std::shared_ptr<GameData> local = GameData::FromByteArray(conflict.Base.Data);
    const std::shared_ptr<GameData> cloud = GameData::FromByteArray(conflict.Conflicting.Data);
    if (!local || !cloud) {
        Engine::Log::Error("Failed to resolve conflict: og or cloud is null");
        // Resolve is not called, so the open never completes and its callback cannot release the
        // slot.
        _busySlots.erase(slot);
        return;
    }
    // The slot stays busy while the player decides. A null choice leaves the conflict unresolved
    // and just releases the slot.
    const auto onChosen = [this, slot, resolve = conflict.Resolve](GameData* chosen) {
        if (!chosen) {
            _busySlots.erase(slot);
            return;
        }
        // Resolving lets the open go on, and its callback takes care of the slot, so it is not
        // released here.
        resolve(ToSnapshot(*chosen));
        StoreRun(slot, *chosen);
    };
    MobileSaveGameConflictResolver::RequestConflictResolve(
        {local, cloud, conflict.Base.LastModified, conflict.Conflicting.LastModified, onChosen});
}

void GameServicesHandler::StoreRun(int slot, GameData& run) {
    // A full disk must not leave the slot busy for good.
    Engine::Log::Guarded([&] {
        _mobileHandler.SaveGame(slot, run);
        // Reached only if saving did not throw, so listeners hear of a slot that really was
        // written.
        OnSaveSlotRemotelyUpdated.Raise(slot);
    });
}

}  // namespace Mobile
