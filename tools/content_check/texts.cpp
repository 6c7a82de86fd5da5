/*
 * Checks the tokens in the game's texts and adds what it finds to the content library as errors,
 * which the caller reads from there. A token with a colon is a link and must lead somewhere; the
 * others stand for values. The stored translations are checked first, then the descriptions that
 * items generate from them.
 */
#include "content_check/texts.h"

#include <fmt/format.h>

#include "engine/assets/content_library.h"
#include "gameplay/items/pickup_item_data.h"
#include "gameplay/items/pickup_item_setting.h"
#include "gameplay/text/text_links.h"

namespace ContentCheck {
namespace {

void AddTextError(Engine::ContentLibrary& content, const std::string& key, std::string message) {
    content.AddError(content.Strings().PlaceOf(key).MakeError(key, std::move(message)));
}

bool IsLink(const std::string& token) {
    return token.find(':') != std::string::npos;
}

// Links are dropped here, so translations may differ in their links without an error.
std::set<std::string> ValueTokensOf(std::string_view text) {
    std::set<std::string> tokens = TokensOf(text);
    std::erase_if(tokens, IsLink);
    return tokens;
}

void CheckTokens(Engine::ContentLibrary& content, const std::string& key,
                 const std::vector<std::string>& translations) {
    for (const std::string& text : translations) {
        // Each language is compared with the first. Sets are compared, so word order and repeated
        // values make no difference. A mismatch is reported once for each differing language.
        if (ValueTokensOf(text) != ValueTokensOf(translations.front())) {
            AddTextError(content, key, "its languages show different values");
        }
        for (const std::string& token : TokensOf(text)) {
            if (IsLink(token) && !Gameplay::TextLinks::GetLinkInformation(token)) {
                AddTextError(content, key, fmt::format("the link '{}' leads nowhere", token));
            }
        }
    }
}

void CheckItemDescriptions(Engine::ContentLibrary& content) {
    for (const Gameplay::PickupItemSetting* item : content.All<Gameplay::PickupItemSetting>()) {
        for (const bool upgraded : {false, true}) {
            // A value token that is still present in the generated description was not replaced by
            // a number. Both forms of the item are tried, since a value may be lacking in just
            // one; the plus sign in the message marks the upgraded form.
            for (const std::string& token : ValueTokensOf(item->GenerateData(upgraded)->GetDescription())) {
                AddTextError(content, item->Description.Term,
                             fmt::format("{}{} has no value '{}'", item->AssetName(), upgraded ? "+" : "", token));
            }
        }
    }
}

}  // namespace

std::set<std::string> TokensOf(std::string_view text) {
    std::set<std::string> tokens;
    for (std::size_t open = text.find("{["); open != std::string_view::npos; open = text.find("{[", open + 1)) {
        // In "Deal {[Damage]}" the token opens at 5 and closes at 13, so 13 - 5 - 2 = 6 characters
        // are taken from position 7: "Damage". Without a closing mark the rest of the text becomes
        // the name.
        tokens.emplace(text.substr(open + 2, text.find("]}", open) - open - 2));
    }
    return tokens;
}

void CheckTexts(Engine::ContentLibrary& content) {
    for (const auto& [key, translations] : content.Strings().Texts()) {
        CheckTokens(content, key, translations);
    }
    CheckItemDescriptions(content);
}

}  // namespace ContentCheck
