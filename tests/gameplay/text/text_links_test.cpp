/*
 * Checks how tokens in texts are replaced, which ids become links with an explanation, and that
 * texts follow the chosen language. Replacement is tested both directly with parameters and
 * through the translation term that the game's texts use.
 */
#include "gameplay/text/text_links.h"

#include <gmock/gmock.h>

#include "engine/assets/localization.h"
#include "engine/ui/label.h"
#include "support/run_test.h"
#include "utils/loca_helper.h"

namespace {

using namespace Gameplay;
using Texts = RunTest;

// Passes the text as the placeholder string of a blank term, so the result is the text itself with
// its known tokens filled in.
std::string Filled(const std::string& text) {
    return Utils::TranslationTerm{.Term = " ", .PlaceHolderString = text}.ToString();
}

TEST_F(Texts, TokensTakeTheFirstExactMatchAndOtherwiseStay) {
    // The first A wins over the second, and the lower-case a matches nothing. The value of Key is
    // itself a term and comes out as "On". Self yields its own token, which must not be replaced
    // endlessly, and the unclosed token at the end stays.
    std::string text = "{[A]}{[a]}{[A]} {[Key]} {[Self]} {[A";
    Utils::LocaHelper::ApplyParameters(text,
                                       {{"A", "1"}, {"A", "2"}, {"Key", "Common/Boolean/On"}, {"Self", "{[Self]}"}});
    EXPECT_EQ(text, "1{[a]}1 On {[Self]} {[A");
}

TEST_F(Texts, EveryKindOfLinkLeadsToItsExplanation) {
    for (const char* id : {"st:block", "se:poison", "ie:shrunk", "lq:water", "cr:coins", "mt:metal", "it:tin_sword",
                           "pt:duck", "cl:magnet", "ip:LuckyAbility"}) {
        // Doubled braces are literal in a format string, so "st:block" becomes the token
        // {[st:block]}.
        EXPECT_THAT(Filled(fmt::format("{{[{}]}}", id)),
                    ::testing::MatchesRegex(fmt::format("<link=\"{}\">[^<]+</link>", id)));
        const std::optional<LinkInformation> link = TextLinks::GetLinkInformation(id);
        ASSERT_TRUE(link) << id;
        EXPECT_THAT(link->Description, ::testing::Not(::testing::HasSubstr("{["))) << id;
        EXPECT_EQ(link->Icon == nullptr, std::string_view(id) == "lq:water" || std::string_view(id) == "cl:magnet")
            << id;
    }
    // A known name under the wrong prefix, a trailing colon, unknown names or prefixes and an
    // empty id all leave the token as it was and give no link.
    for (const char* id : {"st:poison", "st:block:", "ip:Other", "xx:block", ""}) {
        const std::string token = fmt::format("{{[{}]}}", id);
        EXPECT_EQ(Filled(token), token);
        EXPECT_FALSE(TextLinks::GetLinkInformation(id)) << id;
    }
}

TEST_F(Texts, NoItemShowsAnUnfilledTokenInAnyLanguage) {
    for (const std::string& language : Engine::Localization::Languages()) {
        Engine::Localization::SetLanguage(language);
        for (const PickupItemSetting* item : Rules.Items) {
            const std::string texts = item->GetDescription() + item->GenerateData(true)->GetDescription();
            EXPECT_THAT(texts, ::testing::Not(::testing::HasSubstr("{["))) << item->AssetName();
        }
    }
}

TEST_F(Texts, ALocalizedLabelFollowsTheLanguage) {
    const auto* label =
        Spawn("{Label: {}, LocalizeText: {Term: {Term: MainScene/DebtLevelLabel, Parameters: [[Level, 3]]}}}")
            .Get<Engine::Label>();
    EXPECT_EQ(label->Text(), "Debt 3");
    // The label is not spawned again: the same object must pick up the new language and keep its
    // parameter of 3.
    Engine::Localization::SetLanguage("fr");
    EXPECT_EQ(label->Text(), "Dette 3");
}

}  // namespace
