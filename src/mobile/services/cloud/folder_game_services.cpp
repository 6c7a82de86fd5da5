/*
 * Acts as a game service on top of plain files. The cloud folder holds the account, the
 * achievements and the snapshots; the device folder holds the consent, the last known revisions
 * and the snapshots that wait for a decision. Calls only queue work, which Update runs in order:
 * Attempt takes the lock and does the work, and the answer follows once the lock is released.
 * Store compares revisions to decide between the cloud and the waiting file, Open turns a waiting
 * file into a conflict, and Read records the revision that a later Commit builds on.
 */
#include "mobile/services/cloud/folder_game_services.h"

#include <memory>
#include <optional>
#include <sstream>
#include <utility>

#include "engine/core/files.h"
#include "engine/core/guid.h"
#include "engine/core/log.h"
#include "utils/binary_stream.h"

namespace Mobile {
namespace {

using Engine::Files;

constexpr const char* kAchievementsFile = "Achievements.txt";
constexpr size_t kIdCharactersInName = 4;

struct StoredSnapshot {
    std::string Revision;  ///< Empty when there is no such snapshot.
    Snapshot Content;
};

std::string TextOrEmpty(const Files::Path& file) {
    return Files::Exists(file) ? Files::ReadText(file) : "";
}

// Reads the fields in exactly the order Save writes them, so the two must change together. A file
// that does not exist gives the default snapshot with an empty revision.
StoredSnapshot Load(const Files::Path& file) {
    StoredSnapshot stored;
    if (Files::Exists(file)) {
        const std::vector<uint8_t> bytes = Files::ReadBytes(file);
        Utils::BinaryReader reader(bytes);
        stored.Revision = reader.ReadString();
        stored.Content.Description = reader.ReadString();
        stored.Content.PlayedSeconds = reader.ReadDouble();
        // A date that cannot be parsed becomes the default one instead of making the whole
        // snapshot unreadable.
        stored.Content.LastModified = Engine::DateTime::Parse(reader.ReadString()).value_or(Engine::DateTime());
        stored.Content.Data = Engine::ToBytes(reader.ReadString());
    }
    return stored;
}

void Save(const Files::Path& file, const StoredSnapshot& stored) {
    Utils::BinaryWriter writer;
    writer.WriteString(stored.Revision);
    writer.WriteString(stored.Content.Description);
    writer.WriteDouble(stored.Content.PlayedSeconds);
    writer.WriteString(stored.Content.LastModified.ToString());
    writer.WriteString(Engine::AsText(stored.Content.Data));
    Files::Replace(file, writer.Bytes());
}

}  // namespace

FolderGameServices::FolderGameServices(std::filesystem::path cloudFolder, std::filesystem::path deviceFolder)
    : _cloudFolder(std::move(cloudFolder)), _deviceFolder(std::move(deviceFolder)) {}

void FolderGameServices::Update() {
    // What the answers ask for in turn waits for the next frame.
    for (size_t due = _requests.size(); due > 0; --due) {
        // Taken off the queue before it runs, because a request may append to the queue, and one
        // that throws must not run again.
        const std::function<void()> request = std::move(_requests.front());
        _requests.pop_front();
        request();
    }
}

void FolderGameServices::SignIn(bool manual, Answer<bool> onResult) {
    // The file's existence is the consent; its content is never read. Without it an automatic
    // sign-in answers false, still through the queue, so that the caller is never answered from
    // inside its own call.
    const Files::Path consent = _deviceFolder / "SignedIn";
    if (!manual && !Files::Exists(consent)) {
        _requests.emplace_back([onResult] { onResult(false); });
        return;
    }
    const auto signIn = [this, consent] {
        const Files::Path account = _cloudFolder / "Player.txt";
        // The first sign-in creates the account, and installations that share the folder then read
        // the same identifier. The lock keeps two of them from creating one each.
        if (!Files::Exists(account)) {
            Files::Replace(account, Engine::Guid::New().ToString());
        }
        // Written after the account exists, so a failure up to there leaves no consent behind.
        Files::Replace(consent, "");
        _playerId = Files::ReadText(account);
    };
    // Signing in cannot require being signed in, hence the false. The answer looks at the player's
    // identifier and not at the status, so a failed repeat by a player who is already signed in
    // still answers true.
    Request(signIn, [this, onResult](ESnapshotStatus) { onResult(IsAuthenticated()); }, false);
}

std::string FolderGameServices::PlayerName() const {
    // An identifier that starts with 3f9a gives Player-3f9a.
    return IsAuthenticated() ? "Player-" + _playerId.substr(0, kIdCharactersInName) : "";
}

void FolderGameServices::UnlockAchievement(const std::string& id, Answer<bool> onResult) {
    const auto unlock = [this, id] {
        if (id.empty()) {
            // Attempt catches this and reports InternalError, so the caller receives false and no
            // exception.
            throw std::invalid_argument("an achievement has no identifier");
        }
        // The file holds one identifier a line and is rewritten whole. An achievement that is
        // already there is not added again, and the request still succeeds.
        if (!UnlockedAchievements().contains(id)) {
            Files::Replace(_cloudFolder / kAchievementsFile, TextOrEmpty(_cloudFolder / kAchievementsFile) + id + "\n");
        }
    };
    Request(unlock, [onResult](ESnapshotStatus status) { onResult(status == ESnapshotStatus::Success); });
}

void FolderGameServices::ShowAchievements() {
    // Shared between the work, which fills it, and the answer, which reads it. If the work fails
    // or nobody is signed in, the event is still raised, with an empty set.
    const auto unlocked = std::make_shared<std::set<std::string>>();
    Request([this, unlocked] { *unlocked = UnlockedAchievements(); },
            [unlocked](ESnapshotStatus) { OnShowAchievements.Raise(*unlocked); });
}

void FolderGameServices::Open(const std::string& name, Answer<const SnapshotConflict&> onConflict,
                              Answer<ESnapshotStatus> onOpened) {
    const auto conflict = std::make_shared<std::optional<SnapshotConflict>>();
    const auto findConflict = [=, this] {
        if (!Files::Exists(WaitingFile(name))) {
            return;
        }
        const StoredSnapshot inCloud = Load(CloudFile(name));
        // The cloud may move on while the player thinks; opening again then finds the new conflict.
        const auto resolve = [=, this](const Snapshot& chosen) {
            // Builds on the revision the player was shown. If the cloud still has it, Store
            // overwrites it and removes the waiting file, so the open that follows finds no
            // conflict and completes.
            Request([=, this] { Store(name, chosen, inCloud.Revision); },
                    [=, this](ESnapshotStatus status) {
                        status == ESnapshotStatus::Success ? Open(name, onConflict, onOpened) : onOpened(status);
                    });
        };
        const Snapshot waiting = Load(WaitingFile(name)).Content;
        // With nothing in the cloud there is nothing to choose between, so the waiting snapshot is
        // uploaded. The lock is already held here, which is why this calls Store directly instead
        // of queueing a request.
        if (inCloud.Revision.empty()) {
            Store(name, waiting, inCloud.Revision);
        } else {
            *conflict = {waiting, inCloud.Content, resolve};
        }
    };
    Request(findConflict, [=](ESnapshotStatus status) { *conflict ? onConflict(**conflict) : onOpened(status); });
}

void FolderGameServices::Read(const std::string& name, Answer<ESnapshotStatus, const Snapshot&> onRead) {
    const auto stored = std::make_shared<StoredSnapshot>();
    const auto read = [=, this] {
        *stored = Load(CloudFile(name));
        // Makes what was just read the base of the next commit. For a snapshot that does not exist
        // this records an empty revision.
        Files::Replace(KnownRevisionFile(name), stored->Revision);
    };
    Request(read, [=](ESnapshotStatus status) { onRead(status, stored->Content); });
}

void FolderGameServices::Commit(const std::string& name, Snapshot snapshot, Answer<ESnapshotStatus> onCommitted) {
    // The known revision is looked up when the request runs, not when it is queued, so a read
    // queued earlier in the same frame counts.
    Request([=, this] { Store(name, snapshot, TextOrEmpty(KnownRevisionFile(name))); }, std::move(onCommitted));
}

void FolderGameServices::Delete(const std::string& name) {
    const auto remove = [=, this] {
        Files::Delete(CloudFile(name));
        // A waiting file left behind would be uploaded by the next Open and bring the snapshot
        // back.
        Files::Delete(WaitingFile(name));
    };
    Request(remove, [](ESnapshotStatus) {});
}

void FolderGameServices::Request(std::function<void()> work, Answer<ESnapshotStatus> onDone, bool needsSignIn) {
    _requests.emplace_back([this, needsSignIn, work = std::move(work), onDone = std::move(onDone)] {
        // Sign-in is checked when the request's turn comes, so requests queued behind a sign-in
        // benefit from it. Attempt returns before the answer is called, so answers run without the
        // lock.
        onDone(needsSignIn && !IsAuthenticated() ? ESnapshotStatus::AuthenticationError : Attempt(work));
    });
}

ESnapshotStatus FolderGameServices::Attempt(const std::function<void()>& work) const {
    try {
        const Engine::FileLock lock(_cloudFolder / "Lock");
        work();
        return ESnapshotStatus::Success;
    } catch (const std::exception& error) {
        Engine::Log::Warning("The game service failed: {}", error.what());
        return ESnapshotStatus::InternalError;
    }
}

void FolderGameServices::Store(const std::string& name, Snapshot snapshot, const std::string& baseRevision) const {
    snapshot.LastModified = Engine::DateTime::UtcNow();
    const StoredSnapshot stored{Engine::Guid::New().ToString(), std::move(snapshot)};
    const std::string current = Load(CloudFile(name)).Revision;
    // With base A, a cloud at A is overwritten, while a cloud at B sends the snapshot to the
    // waiting file. An empty cloud accepts any base. Either way the request reports Success; a
    // conflict first shows at the next Open.
    if (!current.empty() && current != baseRevision) {
        Save(WaitingFile(name), stored);
        return;
    }
    Save(CloudFile(name), stored);
    Files::Replace(KnownRevisionFile(name), stored.Revision);
    // Removed last, so a failure while writing the cloud file does not lose the waiting version.
    Files::Delete(WaitingFile(name));
}

std::set<std::string> FolderGameServices::UnlockedAchievements() const {
    std::set<std::string> ids;
    std::istringstream lines(TextOrEmpty(_cloudFolder / kAchievementsFile));
    for (std::string id; std::getline(lines, id);) {
        ids.insert(id);
    }
    return ids;
}

std::filesystem::path FolderGameServices::CloudFile(const std::string& name) const {
    return _cloudFolder / (name + ".snapshot");
}

std::filesystem::path FolderGameServices::WaitingFile(const std::string& name) const {
    return _deviceFolder / (name + ".waiting");
}

std::filesystem::path FolderGameServices::KnownRevisionFile(const std::string& name) const {
    return _deviceFolder / (name + ".revision");
}

}  // namespace Mobile
