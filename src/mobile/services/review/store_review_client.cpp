/*
 * Stands in for a store with a folder on disk. Both steps wait a frame first, so callers meet a
 * real suspension, and failures come back as error values.
 */
#include "mobile/services/review/store_review_client.h"

#include "engine/app/application.h"
#include "engine/core/files.h"

namespace Mobile {

Engine::TaskOf<ReviewFlow> FolderStoreReview::RequestReviewFlow() {
    co_await Engine::NextFrame();
    std::error_code error;
    std::filesystem::create_directories(_folder, error);
    co_return ReviewFlow{error ? EReviewError::ErrorRequestingFlow : EReviewError::NoError,
                         Engine::Application::Version()};
}

Engine::TaskOf<EReviewError> FolderStoreReview::LaunchReviewFlow(std::string reviewInfo) {
    co_await Engine::NextFrame();
    try {
        // The first step's version is the file name: "1.4" becomes "1.4.txt", and a repeat for
        // that version replaces it.
        Engine::Files::Replace(_folder / (reviewInfo + ".txt"), Engine::DateTime::UtcNow().ToIsoString() + "\n");
    } catch (const std::filesystem::filesystem_error&) {
        co_return EReviewError::ErrorLaunchingFlow;
    }
    co_return EReviewError::NoError;
}

}  // namespace Mobile
