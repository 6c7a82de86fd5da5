/*
 * Exercises the application services that reach outside the program: opening web addresses,
 * keeping preferences and keeping a device id. The storage tests write a value, call
 * Application::Reset and read it back, so whatever they find has outlived the reset. The device id
 * lives among the preferences, which lets its test damage it there.
 */
#include "engine/app/application.h"

#include "engine/app/preferences.h"
#include "engine/core/files.h"
#include "mobile/services/global_unique_device_id.h"
#include "support/engine_test.h"

namespace Engine {
namespace {

using ApplicationTest = EngineTest;

TEST_F(ApplicationTest, OpensNothingButWebAddresses) {
    std::vector<std::string> opened;
    Application::OnUrlOpened.Subscribe(&opened, [&](const std::string& url) { opened.push_back(url); });
    for (const char* url :
         {"file:///etc/passwd", "--help", "http://", "https://a b", "x://http://a", "HTTPS://a.example/?q"}) {
        Application::OpenUrl(url);
    }
    Application::OnUrlOpened.Unsubscribe(&opened);
    // The address arrives exactly as written: an upper-case scheme is accepted but not rewritten.
    EXPECT_EQ(opened, std::vector<std::string>{"HTTPS://a.example/?q"});
}

TEST_F(ApplicationTest, PreferencesOutliveTheProcessAndADamagedFile) {
    // The unclosed array is not valid JSON, so later writes have to get past an unparsable file.
    Files::Replace(Application::DataFolder() / "Preferences.json", "[1, 2");
    Preferences::SetInt("number", 3);
    Preferences::SetString("text", "é");
    Application::AnnounceQuit();
    Application::Reset();
    EXPECT_EQ(Preferences::GetInt("number"), 3);
    EXPECT_EQ(Preferences::GetString("text"), "é");
    // The key holds text, so the caller's default of -1 comes back.
    EXPECT_EQ(Preferences::GetInt("text", -1), -1);
}

TEST_F(ApplicationTest, TheDeviceIdIsKeptUnlessItIsDamaged) {
    using Mobile::GlobalUniqueDeviceId;
    const Guid id = GlobalUniqueDeviceId::GetDeviceId();
    EXPECT_THAT(id.ToString(), testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[0-9a-f]{4}-[0-9a-f]{12}"));
    Application::Reset();
    EXPECT_EQ(GlobalUniqueDeviceId::GetDeviceId(), id);

    // Eight digits and a dash fill offsets 0 to 8, so offset 9 is a hex digit, and "g" makes the
    // id unparsable.
    Preferences::SetString("DeviceId", id.ToString().replace(9, 1, "g"));
    EXPECT_NE(GlobalUniqueDeviceId::GetDeviceId(), id);
    EXPECT_TRUE(Guid::Parse(Preferences::GetString("DeviceId")));
}

}  // namespace
}  // namespace Engine
