/*
 * Holds what the game may ask about its process and passes changes on to components and the
 * desktop. State sits in two function-local statics: `Installed` outlives `Reset`, while `Current`
 * is replaced by it. The cursor, screen and clipboard setters record the new value whether or not
 * a desktop is registered, so headless runs can use them too. Shutdown has an order:
 * `AnnounceQuit` saves the preferences, and a later `Reset` drops what is only in memory.
 */
#include "engine/app/application.h"

#include <cstdlib>
#include <functional>
#include <utility>

#include <malloc.h>

#include "engine/app/preferences.h"
#include "engine/core/log.h"
#include "engine/net/url.h"
#include "engine/scene/component.h"

namespace Engine {
namespace {

constexpr const char* kVersion = "1.0.0";

struct Installation {
    ERunningPlatform Platform = ERunningPlatform::Linux;
    std::filesystem::path DataFolder;
    // Not owned: whoever registers a desktop must replace it with null before it is destroyed.
    Desktop* PlayersDesktop = nullptr;
};

struct Status {
    bool IsQuitRequested = false;
    bool HasFocus = true;
    bool IsPaused = false;
    bool IsCursorVisible = true;
    bool KeepsScreenAwake = false;
    std::string Clipboard;
};

Installation& Installed() {
    static Installation installation;
    return installation;
}

Status& Current() {
    static Status status;
    return status;
}

void TellComponents(const std::function<void(Component&)>& tell) {
    for (Component* component : FindAll<Component>()) {
        // The guard is around one component at a time, not around the loop, so that trouble in one
        // does not end the round.
        Log::Guarded([&] { tell(*component); });
    }
}

std::filesystem::path UserDataHome() {
    // A relative path is ignored, as the XDG rules ask. If `HOME` is missing too, the result is
    // .local/share under the working directory.
    if (const char* home = std::getenv("XDG_DATA_HOME"); home != nullptr && home[0] == '/') {
        return home;
    }
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home != nullptr ? home : ".") / ".local/share";
}

}  // namespace

std::string Application::Version() {
    return kVersion;
}

ERunningPlatform Application::Platform() {
    return Installed().Platform;
}

void Application::SetPlatform(ERunningPlatform platform) {
    Installed().Platform = platform;
}

bool Application::IsPhone() {
    return Platform() == ERunningPlatform::Android || Platform() == ERunningPlatform::IPhone;
}

std::filesystem::path Application::DataFolder() {
    if (!Installed().DataFolder.empty()) {
        return Installed().DataFolder;
    }
    // Worked out anew at each call, so a later `SetPlatform` moves the folder.
    return UserDataHome() / (IsPhone() ? "tin-talon-phone" : "tin-talon");
}

void Application::SetDataFolder(std::filesystem::path folder) {
    Installed().DataFolder = std::move(folder);
}

void Application::ReturnLargeBlocksWhenFreed() {
    constexpr int kLargeBlock = 512 * 1024;
    // Blocks of 524288 bytes or more get a mapping of their own, which goes back to the system
    // when freed. Setting the threshold also stops glibc from raising it by itself.
    mallopt(M_MMAP_THRESHOLD, kLargeBlock);
}

void Application::Quit() {
    Current().IsQuitRequested = true;
}

bool Application::IsQuitRequested() {
    return Current().IsQuitRequested;
}

void Application::AnnounceQuit() {
    // Components go first, so preferences they set in `OnApplicationQuit` are still saved.
    TellComponents([](Component& component) { component.OnApplicationQuit(); });
    Preferences::Save();
}

bool Application::HasFocus() {
    return Current().HasFocus;
}

void Application::SetFocused(bool focused) {
    // The new state is stored before the telling, so a component that asks `HasFocus` gets the new
    // answer. A repeated state tells nobody.
    if (std::exchange(Current().HasFocus, focused) != focused) {
        TellComponents([=](Component& component) { component.OnApplicationFocus(focused); });
    }
}

void Application::SetPaused(bool paused) {
    if (std::exchange(Current().IsPaused, paused) != paused) {
        TellComponents([=](Component& component) { component.OnApplicationPause(paused); });
    }
}

bool Application::IsCursorVisible() {
    return Current().IsCursorVisible;
}

void Application::SetCursorVisible(bool visible) {
    // The exchange stands first, so the wish is recorded even without a desktop.
    if (std::exchange(Current().IsCursorVisible, visible) != visible && Installed().PlayersDesktop != nullptr) {
        Installed().PlayersDesktop->ShowCursor(visible);
    }
}

bool Application::KeepsScreenAwake() {
    return Current().KeepsScreenAwake;
}

void Application::SetKeepScreenAwake(bool awake) {
    Current().KeepsScreenAwake = awake;
    if (Desktop* desktop = Installed().PlayersDesktop) {
        desktop->KeepScreenAwake(awake);
    }
}

std::string Application::Clipboard() {
    Desktop* desktop = Installed().PlayersDesktop;
    return desktop != nullptr ? desktop->Clipboard() : Current().Clipboard;
}

void Application::SetClipboard(const std::string& text) {
    Current().Clipboard = text;
    if (Desktop* desktop = Installed().PlayersDesktop) {
        desktop->SetClipboard(text);
    }
}

void Application::OpenUrl(const std::string& url) {
    if (!IsWebAddress(url)) {
        Log::Warning("Refused to open \"{}\": not a web address", url);
        return;
    }
    if (Desktop* desktop = Installed().PlayersDesktop) {
        desktop->OpenInBrowser(url);
    }
    // Raised even without a desktop, so headless runs can see which address was asked for.
    OnUrlOpened.Raise(url);
}

void Application::SetDesktop(Desktop* desktop) {
    Installed().PlayersDesktop = desktop;
}

void Application::Reset() {
    Current() = {};
    Preferences::Reset();
}

}  // namespace Engine
