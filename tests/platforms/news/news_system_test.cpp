/*
 * Fetches news and promo messages from a local server and checks the request, the choice of
 * language, what dismissing does and how failures are handled. The constructor prepares French
 * settings and empty answers; a test replaces the answers it cares about and then launches.
 * Fetching goes on in the background, so AwaitRefresh has to come before a test reads the active
 * items. News are shown one after another, each acknowledgement bringing up the next, while the
 * promo is held apart. Dismissals are remembered across a restart, except for news that shows at
 * every start.
 */
#include "platforms/news/news_system.h"

#include "engine/core/files.h"
#include "engine/render/bitmap.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "support/loopback_server.h"
#include "support/platform_test.h"
#include "ui/menus/title/news_panels.h"
#include "ui/menus/title/start_menu.h"
#include "ui/widgets/exposed_button.h"

namespace Platforms {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr const char* kNews = "/items/news_message";
constexpr const char* kPromo = "/items/promo_message";

// Compared with the request character by character, so the order, the spacing and the escapes of
// the query all count.
constexpr const char* kFrenchNewsRequest =
    "/items/news_message?deep=%7b%22news_message_translation%22%3a+%7b%22_filter%22%3a+%7b+%22_or%22%3a+%5b+%7b+%22la"
    "nguage_code%22%3a+%7b+%22_eq%22%3a+%22fr%22+%7d+%7d%2c+%7b+%22language_code%22%3a+%7b+%22_eq%22%3a+%22en%22+%7d+"
    "%7d+%5d+%7d+%7d+%7d&fields%5b%5d=*%2cnews_message_translation.*&filter=%7b%22_and%22%3a+%5b+%7b%22_or%22%3a%5b%7"
    "b%22platforms%22%3a%7b%22platform_id%22%3a%7b%22identifier%22%3a%7b%22_in%22%3a%5b%22Android%22%5d%7d%7d%7d%7d%2"
    "c%7b%22platforms%22%3a%7b%22_null%22%3atrue%7d%7d%5d%7d%2c%7b%22_or%22%3a%5b%7b%22playtest_settings%22%3a%7b%22p"
    "laytest_settings_id%22%3a%7b%22identifier%22%3a%7b%22_in%22%3a%5b%22Release%22%5d%7d%7d%7d%7d%2c%7b%22playtest_s"
    "ettings%22%3a%7b%22_null%22%3atrue%7d%7d%5d%7d%2c%7b%22_or%22%3a%5b%7b%22languages%22%3a%7b%22language_code%22%3"
    "a%7b%22_in%22%3a%5b%22fr%22%5d%7d%7d%7d%2c%7b%22languages%22%3a%7b%22_null%22%3atrue%7d%7d%5d%7d%2c%7b+%22player"
    "_segment%22%3a+%7b+%22_in%22%3a+%5b%22all_players%22+%2c+%22first_time_players%22%5d%7d%7d%5d%7d";

std::string Message(int id, const std::string& fields, const std::string& english = "") {
    // The fields go in as raw JSON after the id, and the English extras after the header, so these
    // must begin with a comma. With id 1 and no extras, the translation holds just the language
    // code and the header "H".
    return fmt::format(R"({{"id":{},{},"news_message_translation":[{{"language_code":"en","header":"H"{}}}]}})", id,
                       fields, english);
}

class NewsSystemTest : public PlatformTest {
protected:
    NewsSystemTest() {
        // Written before the launch, so the game starts in French.
        Engine::Files::Replace(DataFile("Settings.json"), R"({"LanguageCode":"fr"})");
        Server.Answer(kNews, R"({"data":[]})");
        Server.Answer(kPromo, R"({"data":null})");
        // The picture is 6 by 4 pixels, a size the tests can recognise.
        Server.Answer("/assets/../pier", std::string(Engine::AsText(Engine::Bitmap(6, 4).EncodePng())));
    }
    // The timeout is shared by all tests, so the usual value is put back.
    ~NewsSystemTest() override { NewsSystem::RequestTimeoutSeconds = _usualTimeout; }

    void LaunchAndFetch() const {
        // The path behind the host is there to be dropped: the requests still begin at /items.
        Launch(fmt::format("Services: {{NewsAddress: '{}/ignored/path'}}", Server.Address()));
        AwaitRefresh();
    }

    static void AwaitRefresh() {
        EXPECT_TRUE(LoopbackServer::Await([] { return !NewsSystem::IsRefreshing(); }));
    }

    // Dismisses item after item until none is active and returns the ids in the order shown.
    static std::vector<int> DismissAll() {
        std::vector<int> ids;
        while (NewsSystem::ActiveNewsItem) {
            ids.push_back(NewsSystem::ActiveNewsItem->ID);
            NewsSystem::AcknowledgeCurrentNewsItem();
        }
        return ids;
    }

    LoopbackServer Server;

private:
    // Read when the fixture is built, before a test can shorten it.
    float _usualTimeout = NewsSystem::RequestTimeoutSeconds;
};

TEST_F(NewsSystemTest, AsksInTheServicesExactWords) {
    LaunchAndFetch();
    ASSERT_EQ(Server.Requests().size(), 2U);
    EXPECT_EQ(Server.Requests()[0].Target, kFrenchNewsRequest);
    EXPECT_EQ(Server.Requests()[0].Headers.at("Accept"), "application/json");
}

TEST_F(NewsSystemTest, ATranslationBorrowsWhatItLacksFromTheEnglishOne) {
    // The null entry is skipped, and a game_version that is a number does not keep item 1 away.
    // The two languages come in either order, so their position must not matter.
    Server.Answer(kNews, R"({"data":[null,
        {"id":1,"always_show":false,"game_version":7,"news_message_translation":[
            {"language_code":"en","header":"Hello","body":"B","url":"https://pier.example","hero_image":"../pier"},
            {"language_code":"fr","header":"Salut","body":"C","url":null}]},
        {"id":2,"always_show":false,"news_message_translation":[
            {"language_code":"fr","header":"","body":"C","url":"https://jetee.example"},
            {"language_code":"en","header":"Hello","body":"B","url":"file:///etc/passwd"}]}]})");
    LaunchAndFetch();
    const NewsSystem::News first = NewsSystem::ActiveNewsItem;
    ASSERT_TRUE(first && first->HeroImage);
    EXPECT_EQ(first->Header, "Salut");
    // The French entry has a null address, so the English one is used; the picture is borrowed in
    // the same way.
    EXPECT_EQ(first->ButtonUri, "https://pier.example");
    EXPECT_EQ(first->HeroImage->PixelSize(), Engine::Vec2(6.0f, 4.0f));
    // The picture is fetched right after the news. The slash in its name is sent as %2f, which
    // keeps the name in one path segment.
    EXPECT_EQ(Server.Requests()[1].Target, "/assets/..%2fpier");

    NewsSystem::AcknowledgeCurrentNewsItem();
    // An empty French header counts as lacking. The address stays empty here: neither the French
    // one nor the English file address is used.
    EXPECT_EQ(NewsSystem::ActiveNewsItem->Header, "Hello");
    EXPECT_EQ(NewsSystem::ActiveNewsItem->ButtonUri, "");
}

TEST_F(NewsSystemTest, WhatWasDismissedStaysAwayUnlessItShowsAtEveryStart) {
    // The pattern of item 2 fits any version. That of item 3 does not fit the running one, so 3
    // never turns up.
    Server.Answer(kNews, fmt::format(R"({{"data":[{},{},{}]}})", Message(1, R"("always_show":true)"),
                                     Message(2, R"("always_show":false,"game_version":"*.*.*")"),
                                     Message(3, R"("always_show":false,"game_version":"0.*.*")")));
    Server.Answer(kPromo, R"({"data":{"identifier":1,"translations":[{"language_code":"en","body":"Sale"}]}})");
    LaunchAndFetch();
    EXPECT_THAT(DismissAll(), ElementsAre(1, 2));
    ASSERT_TRUE(NewsSystem::ActivePromoItem);
    // The language is the one asked for, French, although the text comes from the English entry.
    EXPECT_EQ(NewsSystem::ActivePromoItem->ToString(), "ID: 1, Language: fr, Body: Sale, ButtonUri: , HeroImage: null");
    NewsSystem::AcknowledgePromoItem(NewsSystem::ActivePromoItem);

    Settings().LanguageCode = "en";
    Runtime::Settings->ApplySettings();
    AwaitRefresh();
    // The change of language fetched both lists again, two requests on top of the first two.
    EXPECT_EQ(Server.Requests().size(), 4U);
    // Within one session even item 1 stays dismissed, although it shows at every start.
    EXPECT_THAT(DismissAll(), ElementsAre());

    Quit();
    LaunchAndFetch();
    // After a restart item 1 is back, while item 2 and the promo stay away.
    EXPECT_THAT(DismissAll(), ElementsAre(1));
    EXPECT_FALSE(NewsSystem::ActivePromoItem);
}

TEST_F(NewsSystemTest, NewsThatArrivesLateAppearsOnTheTitleWithItsPictures) {
    Server.Stall(kNews);
    Server.Answer(kPromo, R"({"data":{"identifier":1,"translations":[
        {"language_code":"en","body":"Sale","hero_image":"../pier"}]}})");
    LaunchPhone(fmt::format("Services: {{NewsAddress: '{}'}}", Server.Address()));
    const UI::StartMenu& title = *Spawn("Template: scenes/title").GetInChildren<UI::StartMenu>();
    RunSeconds(1.0);
    // The player can start a game while the news is still pending.
    EXPECT_TRUE(title.StartGameButton->IsActiveAndEnabled());
    EXPECT_FALSE(title.NewsPanel->IsActiveAndEnabled());

    // Ends the stall; the panels must then appear on a title that is already open.
    Server.Answer(kNews,
                  fmt::format(R"({{"data":[{}]}})", Message(1, R"("always_show":true)", R"(,"hero_image":"../pier")")));
    AwaitRefresh();
    ASSERT_TRUE(title.NewsPanel->IsActiveAndEnabled() && title.PromoPanel->IsActiveAndEnabled());
    EXPECT_EQ(title.NewsPanel->Image->Sprite()->PixelSize(), Engine::Vec2(6.0f, 4.0f));
    EXPECT_EQ(title.PromoPanel->Image->Sprite()->PixelSize(), Engine::Vec2(6.0f, 4.0f));
}

TEST_F(NewsSystemTest, OneBadMessageFailsTheWholeFetch) {
    const std::string shown = R"("always_show":true)";
    Server.Answer("/assets/text", "not a picture");
    // In turn: broken JSON, no translations, no always_show flag, an address without a scheme, a
    // missing picture, a file that is no picture, and a body of two million characters.
    for (const std::string& bad :
         {std::string("{"), std::string(R"({"id":2,"always_show":true,"news_message_translation":[]})"),
          Message(2, R"("no_flag":0)"), Message(2, shown, R"(,"url":"pier")"),
          Message(2, shown, R"(,"hero_image":"missing")"), Message(2, shown, R"(,"hero_image":"text")"),
          Message(2, shown, R"(,"body":")" + std::string(2'000'000, 'x') + '"')}) {
        // Message 1 is in order and comes first, yet it must not be shown either.
        Server.Answer(kNews, fmt::format(R"({{"data":[{},{}]}})", Message(1, shown), bad));
        LaunchAndFetch();
        // Cut to 200 characters, or the long body would flood the test output.
        EXPECT_FALSE(NewsSystem::ActiveNewsItem) << bad.substr(0, 200);
        EXPECT_THAT(TakeErrors(), ElementsAre("Failed to fetch news. Reason:", testing::_));
        Quit();
    }
}

TEST_F(NewsSystemTest, AStalledOrFailingServiceDoesNotBlockTheNextRefresh) {
    // Keeps the wait for the stalled request short.
    NewsSystem::RequestTimeoutSeconds = 1.0f;
    Server.Stall(kNews);
    Server.Answer(kPromo, "", 500);
    LaunchAndFetch();
    // A request that runs out of time is reported as a connection error, and a status of 500 as a
    // protocol error.
    EXPECT_THAT(TakeErrors(), ElementsAre("Failed to fetch news. Reason:", HasSubstr("Result: ConnectionError\n"),
                                          "Failed to fetch promo. Reason:", HasSubstr("Result: ProtocolError\n")));

    Server.Answer(kNews, fmt::format(R"({{"data":[{}]}})", Message(1, R"("always_show":true)")));
    Server.Answer(kPromo, R"({"data":null})");
    // A change of language starts a new refresh, which must not be held up by the failed one.
    PlatformSettings::OnLanguageChange.Raise();
    AwaitRefresh();
    EXPECT_TRUE(NewsSystem::ActiveNewsItem);
}

}  // namespace
}  // namespace Platforms
