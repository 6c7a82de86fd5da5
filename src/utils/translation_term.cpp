/*
 * Turns a string table key into text, with a placeholder where the key is empty. ToString is the
 * full path: it takes the raw translation, fills the term's own parameters and then the global
 * ones. IsEmpty decides between key and placeholder for the other methods, so they agree on what
 * counts as no term.
 */
#include "utils/translation_term.h"

#include <algorithm>

#include "engine/assets/content_library.h"
#include "engine/assets/fields.h"
#include "engine/assets/localization.h"
#include "utils/loca_helper.h"

namespace Utils {

namespace {

constexpr std::string_view kNoText = "No Text";
/// The project lists English first.
constexpr int kDefaultLanguage = 0;

}  // namespace

FIELDS(ParameterSet) {
    fields.Positional();
    FIELD(Parameter).Required();
    FIELD(Value);
}

FIELDS(TranslationTerm) {
    fields.Positional();
    FIELD(Term);
    FIELD(PlaceHolderString);
    FIELD(Parameters);
}

void TranslationTerm::Validate(Engine::Validation& check) const {
    if (!IsEmpty()) {
        check.RequireText("Term", Term);
    }
}

bool TranslationTerm::IsEmpty() const {
    // The search also finds nothing in a string of length zero, so that counts as empty like pure
    // white space.
    return Term == kNoText || Term.find_first_not_of(" \t\r\n") == std::string::npos;
}

std::string TranslationTerm::GetTranslation() const {
    return IsEmpty() ? PlaceHolderString : Engine::Localization::Translate(Term);
}

std::string TranslationTerm::GetDefaultTranslation() const {
    if (IsEmpty()) {
        return PlaceHolderString;
    }
    const std::string* text = Engine::Content().Strings().Find(Term, kDefaultLanguage);
    return text ? *text : "";
}

std::string TranslationTerm::ToString() const {
    std::string text = GetTranslation();
    LocaHelper::FillTokens(text, [this](std::string_view token) {
        const auto found = std::ranges::find(Parameters, token, &ParameterSet::Parameter);
        // A token that the term does not answer stays in the text, where the global pass can still
        // fill it.
        return found != Parameters.end() ? std::optional(found->Value) : std::nullopt;
    });
    LocaHelper::ApplyGlobalParameters(text);
    return text;
}

void TranslationTerm::UpdateTerm() {
    // An empty term stores an empty string here, not the placeholder that GetDefaultTranslation
    // would give.
    SourceString = IsEmpty() ? "" : GetDefaultTranslation();
}

std::vector<std::string> TranslationTerm::GetTerms() {
    std::vector<std::string> terms;
    for (const auto& [term, translations] : Engine::Content().Strings().Texts()) {
        terms.push_back(term);
    }
    terms.emplace_back(kNoText);
    return terms;
}

}  // namespace Utils
