#pragma once

#include "engine/scene/component.h"
#include "utils/translation_term.h"

namespace Utils {

/// Keeps the label on its object showing a term, with its parameters and links, in the current language.
class LocalizeText final : public Engine::Component {
    REFLECT(LocalizeText, Engine::Component);

public:
    TranslationTerm Term;

    /// To be called after changing `Term`.
    void UpdateText();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Utils
