#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/date_time.h"

namespace Mobile {

enum class ESnapshotStatus { Success, InternalError, AuthenticationError };

/// One version of a saved game in the cloud.
struct Snapshot {
    std::vector<uint8_t> Data;
    std::string Description;
    double PlayedSeconds = 0.0;
    Engine::DateTime LastModified;  ///< In universal time; set by the service.
};

/// Two versions of a snapshot that were written without knowing of each other.
struct SnapshotConflict {
    Snapshot Base;         ///< This device's.
    Snapshot Conflicting;  ///< The cloud's.
    /// Stores the given version in place of both, and lets the open go on. Until then the open does not complete.
    std::function<void(Snapshot)> Resolve;
};

struct ServiceAchievement {
    std::string Id;
    bool IsHidden = false;
    double PercentCompleted = 0.0;
    bool IsCompleted = false;
};

/// The phone's game service: sign-in, achievements and saved games. Answers arrive in a later `Update`, in order.
class GameServicesClient {
public:
    template <typename... Results>
    using Answer = std::function<void(Results...)>;

    virtual ~GameServicesClient() = default;

    virtual void Update() = 0;

    /// A sign-in that is not `manual` never bothers the player, and so fails unless they have agreed before.
    virtual void SignIn(bool manual, Answer<bool> onResult) = 0;
    virtual bool IsAuthenticated() const = 0;
    virtual std::string PlayerId() const = 0;
    virtual std::string PlayerName() const = 0;

    virtual void UnlockAchievement(const std::string& id, Answer<bool> onResult) = 0;
    virtual void ShowAchievements() = 0;

    /// A snapshot is opened before it is read, committed or deleted. One that does not exist opens as empty.
    virtual void Open(const std::string& name, Answer<const SnapshotConflict&> onConflict,
                      Answer<ESnapshotStatus> onOpened) = 0;
    virtual void Read(const std::string& name, Answer<ESnapshotStatus, const Snapshot&> onRead) = 0;
    virtual void Commit(const std::string& name, Snapshot snapshot, Answer<ESnapshotStatus> onCommitted) = 0;
    virtual void Delete(const std::string& name) = 0;
};

}  // namespace Mobile
