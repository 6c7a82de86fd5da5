/*
 * Adds to the file handler what phones share: progress as plain JSON text and a reaction to
 * requests for a cloud refresh. Init and Release form a pair around the subscription to that
 * request.
 */
#include "platforms/handlers/mobile_handler.h"

#include "engine/core/files.h"
#include "mobile/services/cloud/cloud_refresh_requester.h"
#include "platforms/persistency/persistent_game_data.h"
#include "platforms/runtime.h"
#include "platforms/settings/settings_data.h"

namespace Platforms {

MobileHandler* MobileHandler::Current() {
    // Null if there is no handler or the current one is not for phones, so callers must check the
    // result.
    return dynamic_cast<MobileHandler*>(Runtime::PlatformHandler.get());
}

void MobileHandler::Init() {
    FileHandler::Init();
    Mobile::CloudRefreshRequester::OnCloudRefreshRequested.Subscribe(this, &MobileHandler::OnCloudRefreshRequested);
}

void MobileHandler::Release() {
    // The event is static and outlives this handler, so a subscription left behind would call a
    // destroyed object.
    Mobile::CloudRefreshRequester::OnCloudRefreshRequested.Unsubscribe(this);
}

Engine::DateTime MobileHandler::GetLastModifiedTime(int saveSlot) {
    // An empty slot gives a default DateTime instead of an error from reading a missing file.
    return HasSave(saveSlot) ? Engine::Files::LastWriteTimeUtc(GetSavePath(saveSlot)) : Engine::DateTime();
}

SettingsData MobileHandler::UnmentionedSettings() const {
    // Settings absent from the file take the defaults of SettingsData itself.
    return {};
}

std::optional<PersistentGameData> MobileHandler::ReadProgress(const std::filesystem::path& file) const {
    return PersistentGameData::FromJson(Engine::Files::ReadText(file));
}

void MobileHandler::WriteProgress(const std::filesystem::path& file, const PersistentGameData& data) const {
    Engine::Files::Replace(file, data.ToJson());
}

}  // namespace Platforms
