#pragma once

#include <filesystem>
#include <string>

#include "engine/tasks/task.h"

namespace Mobile {

enum class EReviewError { NoError, ErrorRequestingFlow, ErrorLaunchingFlow };

struct ReviewFlow {
    EReviewError Error = EReviewError::NoError;
    std::string ReviewInfo;
};

/// The phone store's in-app review. It never tells whether the player did rate the game.
class StoreReviewClient {
public:
    virtual ~StoreReviewClient() = default;

    virtual Engine::TaskOf<ReviewFlow> RequestReviewFlow() = 0;
    virtual Engine::TaskOf<EReviewError> LaunchReviewFlow(std::string reviewInfo) = 0;
};

/// A store that is a folder: each review flow leaves a file there, named after the game's version.
class FolderStoreReview final : public StoreReviewClient {
public:
    explicit FolderStoreReview(std::filesystem::path folder) : _folder(std::move(folder)) {}

    Engine::TaskOf<ReviewFlow> RequestReviewFlow() override;
    Engine::TaskOf<EReviewError> LaunchReviewFlow(std::string reviewInfo) override;

private:
    std::filesystem::path _folder;
};

}  // namespace Mobile
