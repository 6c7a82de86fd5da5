/*
 * Sends user reports from the in-game form to a local server, or to the data folder when no host
 * is set, and checks what arrives and what the player sees. OpenForm spawns the form with a client
 * aimed at the given host; Press and Field then work on it as a player would. With a host, the
 * client first sends a ping, so the report itself is a later request. The form closes and clears
 * its text after a success, and keeps the text after a failure. The last tests look at the
 * encoding of attachments and of the recorded log.
 */
#include <nlohmann/json.hpp>

#include "engine/core/files.h"
#include "engine/input/input_feed.h"
#include "engine/render/screen.h"
#include "engine/ui/controls/text_field.h"
#include "kest/diagnostics/log_message_recorder.h"
#include "kest/diagnostics/user_report_manager.h"
#include "support/loopback_server.h"
#include "support/run_test.h"
#include "ui/widgets/exposed_button.h"

namespace Mobile {
namespace {

using Json = nlohmann::json;
using Kest::LogMessageRecorder;

constexpr const char* kUpload = "/api/userreporting";

class UserReportTest : public RunTest {
protected:
    void OpenForm(const std::string& host) {
        // The size is fixed because the heights of the screenshots are compared with it.
        Engine::Screen::SetSize(640, 360);
        // Doubled braces come out as single ones; only the quoted pair takes the host.
        _root = &Spawn(fmt::format(R"(
            Template: templates/phone_services/report
            Children: {{Client: {{UserReportManager: {{Settings: {{Host: '{}', ProjectIdentifier: pier}}}}}}}})",
                                   host));
        RunFrames();
        Press("ReportButton");
        ASSERT_TRUE(IsShown("Form"));
    }

    void Press(const char* button) const {
        _root->FindDescendant(button)->Get<UI::ExposedButton>()->OnSubmit();
        // Gives the form time to open or close, since callers check right afterwards.
        RunSeconds(0.3);
    }

    Engine::TextField& Field(const char* name) const { return *_root->FindDescendant(name)->Get<Engine::TextField>(); }
    bool IsShown(const char* name) const { return _root->FindDescendant(name)->IsActiveInHierarchy(); }

    static bool LogSaysSent() {
        // The recorder's list is searched for the message that marks a delivered report.
        return std::ranges::count(LogMessageRecorder::LogMessages, "Sent User Report",
                                  &Kest::RecordedLogMessage::Message) > 0;
    }

    LoopbackServer Server;

private:
    Engine::Ref<Engine::SceneObject> _root;
};

TEST_F(UserReportTest, AReportArrivesWithItsScreenshotsRunsAndLog) {
    Server.Answer(kUpload, "");
    OpenForm(Server.Address());
    ASSERT_TRUE(LoopbackServer::Await([&] { return !Server.Requests().empty(); }));
    EXPECT_EQ(Server.Requests()[0].Target, "/api/userreporting/projects/pier/ping");
    // The body is a JSON string, so the quotation marks are part of it.
    EXPECT_EQ(Server.Requests()[0].Body, "\"Ping\"");

    // Three encounters end, the last one in death. The report below has three attachments with the
    // log at the end, so at most two of them can be runs.
    for (const bool isDead : {false, false, true}) {
        Gameplay::Game::OnEncounterEnded.Raise(TheRun(), isDead);
    }
    Field("MessageField").SetText("Ça a lâché au début du tour, deux fois");
    Press("SubmitButton");
    ASSERT_TRUE(LoopbackServer::Await(LogSaysSent));
    RunSeconds(0.3);
    EXPECT_FALSE(IsShown("Form"));

    // Request 0 was the ping, which makes the report request 1.
    const Json report = Json::parse(Server.Requests().at(1).Body);
    // The summary stops after the sixth word of the message, with its accents intact.
    EXPECT_EQ(report["Summary"], "Ça a lâché au début du");
    EXPECT_EQ(report["Fields"][0]["Value"], "No user id");
    EXPECT_EQ(report["Fields"][1]["Value"], "no email");
    EXPECT_EQ(report["Dimensions"][1]["Value"], Engine::Application::Version());
    // The screen is 360 high: the second picture keeps that height, while the first is reduced to
    // 144.
    EXPECT_EQ(report["Screenshots"][0]["Height"], 144);
    EXPECT_EQ(report["Screenshots"][1]["Height"], 360);
    ASSERT_EQ(report["Attachments"].size(), 3U);
    EXPECT_EQ(report["Attachments"][1]["FileName"], "SaveGame_1.dat");
    // Base64 turns each started group of three bytes into four characters: 10 bytes give (10 + 2)
    // / 3 = 4 groups, so 16 characters.
    EXPECT_EQ(report["Attachments"][1]["DataBase64"].get<std::string>().size(),
              (TheRun().ToByteArray().size() + 2) / 3 * 4);
    EXPECT_EQ(report["Attachments"][2]["FileName"], "LogMessages.json");
}

TEST_F(UserReportTest, ThePlayersTextIsKeptUntilAReportHasArrived) {
    // Each upload is refused with 503 until the answer is changed further down.
    Server.Answer(kUpload, "", 503);
    OpenForm(Server.Address());
    Field("MailField").SetText("me@pier.example");
    Press("SubmitButton");
    EXPECT_EQ(Field("MailField").Text(), "me@pier.example") << "an empty message is not sent";

    Field("MessageField").SetText("Stuck");
    Press("SubmitButton");
    ASSERT_TRUE(LoopbackServer::Await([&] { return IsShown("Failure"); }));
    EXPECT_EQ(Field("MessageField").Text(), "Stuck");
    EXPECT_FALSE(LogSaysSent());

    // The server now holds the request back, so the first report is still under way when the
    // second is made.
    Server.Stall(kUpload);
    Press("SubmitButton");
    // Stays empty until the callback runs, which tells a refusal from no call at all.
    std::optional<bool> hasSecondArrived;
    Kest::UserReportManager::CreateAndSendUserReport("", "", "Second", {}, [&](bool sent) { hasSecondArrived = sent; });
    // No frame has run in between: a second report is turned down at once, within the call.
    EXPECT_EQ(hasSecondArrived, false);
    // With an answer in place the waiting report gets through, and its arrival clears the text.
    Server.Answer(kUpload, "");
    EXPECT_TRUE(LoopbackServer::Await(LogSaysSent));
    EXPECT_EQ(Field("MessageField").Text(), "");
}

TEST_F(UserReportTest, TheBackKeyOrTheCancelButtonOfAGamepadClosesTheForm) {
    OpenForm("");
    for (const bool byGamepad : {false, true}) {
        // OpenForm has already opened the form for the first round; the second has to open it
        // again.
        if (!IsShown("Form")) {
            Press("ReportButton");
        }
        Field("MessageField").SetText("Stuck");
        if (byGamepad) {
            const int gamepad = Engine::InputFeed::ConnectGamepad();
            Engine::InputFeed::SetGamepadElement(gamepad, Engine::EGamepadElement::East, 1.0f);
            // The press needs a frame of its own, or the release would hide it.
            RunFrames();
            Engine::InputFeed::SetGamepadElement(gamepad, Engine::EGamepadElement::East, 0.0f);
        } else {
            Engine::InputFeed::TapKey(Engine::EKey::Escape);
        }
        RunSeconds(0.3);
        EXPECT_FALSE(IsShown("Form")) << (byGamepad ? "East button" : "Escape");
        // Closing the form on purpose throws the text away, unlike a failed upload.
        EXPECT_EQ(Field("MessageField").Text(), "");
    }
}

TEST_F(UserReportTest, WithoutAHostTheReportGoesToTheDataFolder) {
    OpenForm("");
    // One, two and three bytes cover each Base64 ending: two padding signs, one and none. The byte
    // 0xFF splits into 63 and 48, which are '/' and 'w' in the standard alphabet.
    Kest::UserReportManager::CreateAndSendUserReport(
        "", "", "Stuck", {{"", "", "", {0xFF}}, {"", "", "", {'M', 'a'}}, {"", "", "", {'M', 'a', 'n'}}}, [](bool) {});
    // Takes the first entry of the folder; this test writes a single report.
    const Json report = Json::parse(Engine::Files::ReadText(*std::filesystem::directory_iterator(DataFile("Reports"))));
    EXPECT_EQ(report["Attachments"][0]["DataBase64"], "/w==");
    EXPECT_EQ(report["Attachments"][1]["DataBase64"], "TWE=");
    EXPECT_EQ(report["Attachments"][2]["DataBase64"], "TWFu");
}

TEST_F(UserReportTest, TheLogIsAttachedWithLocalTimes) {
    LogMessageRecorder::Initialize();
    // The offset is in minutes: -210 is three and a half hours behind, so 17:05 is written as
    // 13:35 with -03:30.
    Engine::DateTime::SetClock([] { return Engine::DateTime(2031, 4, 9, 17, 5).AddSeconds(0.25); }, -210);
    Engine::Log::Warning("Mind the step");
    // The ordered type keeps the keys as they were written, so their order is compared too.
    EXPECT_EQ(nlohmann::ordered_json::parse(LogMessageRecorder::ToUserReportAttachment().Data).dump(),
              R"([{"Message":"Mind the step","Stacktrace":"","Type":2,"DateTime":"2031-04-09T13:35:00.25-03:30"}])");
}

}  // namespace
}  // namespace Mobile
