#pragma once

#include <filesystem>
#include <string>

#include "engine/core/event.h"

namespace Engine {

enum class ERunningPlatform { Linux, Windows, Mac, Android, IPhone, Other };

/// What the player's desktop does for the game. Headless runs have none, and so cannot open a browser by accident.
class Desktop {
public:
    virtual ~Desktop() = default;

    virtual void ShowCursor(bool visible) = 0;
    virtual void KeepScreenAwake(bool awake) = 0;
    virtual std::string Clipboard() = 0;
    virtual void SetClipboard(const std::string& text) = 0;
    virtual void OpenInBrowser(const std::string& url) = 0;
};

/// The running process as the game sees it.
class Application {
public:
    static inline Event<const std::string&> OnUrlOpened;

    /// Plain "X.Y.Z".
    static std::string Version();

    static ERunningPlatform Platform();
    /// The phone game calls this before its first scene.
    static void SetPlatform(ERunningPlatform platform);
    static bool IsPhone();

    /// Where the player's files live: "tin-talon" or "tin-talon-phone" in the XDG data folder, unless redirected.
    static std::filesystem::path DataFolder();
    /// Tools and tests point this at a throwaway folder.
    static void SetDataFolder(std::filesystem::path folder);

    /// Left to itself the allocator keeps, for each thread, room for the largest picture ever decoded there. Call
    /// once, before anything is loaded.
    static void ReturnLargeBlocksWhenFreed();

    /// Asks the main loop to end after this frame.
    static void Quit();
    static bool IsQuitRequested();
    /// Tells all components, and saves the preferences. The main loop calls this after its last frame.
    static void AnnounceQuit();

    static bool HasFocus();
    /// These two tell all components of a change. Paused means sent to the background.
    static void SetFocused(bool focused);
    static void SetPaused(bool paused);

    static bool IsCursorVisible();
    static void SetCursorVisible(bool visible);
    static bool KeepsScreenAwake();
    /// False hands the screen's sleep time-out back to the system.
    static void SetKeepScreenAwake(bool awake);
    static std::string Clipboard();
    static void SetClipboard(const std::string& text);
    /// Opens an http or https address in the browser. Anything else is refused with a warning.
    static void OpenUrl(const std::string& url);

    static void SetDesktop(Desktop* desktop);
    /// Back to the state of a new process, except for the platform and the data folder.
    static void Reset();
};

}  // namespace Engine
