#pragma once

#include <string>
#include <vector>

#include "engine/assets/reflect.h"

namespace Utils {

/// A fixed value for one `{[Token]}` of a text.
struct ParameterSet {
    REFLECT_STRUCT(ParameterSet);

    std::string Parameter;
    std::string Value;
};

/// A text of the string tables, as settings and scenes hold it. Written in content as just its key.
struct TranslationTerm {
    REFLECT_STRUCT(TranslationTerm);

    std::string Term;
    std::string SourceString;       ///< The English text as `UpdateTerm` last saw it; for tools, never shown.
    std::string PlaceHolderString;  ///< Stands in while the term is empty.
    std::vector<ParameterSet> Parameters;

    void Validate(Engine::Validation& check) const;

    bool IsEmpty() const;
    /// The raw translation, with its tokens unfilled.
    std::string GetTranslation() const;
    /// The raw English text.
    std::string GetDefaultTranslation() const;
    /// The text to show: the translation with this term's parameters and the links filled in.
    std::string ToString() const;

    void UpdateTerm();
    /// Every value that `Term` may take.
    static std::vector<std::string> GetTerms();
};

}  // namespace Utils
