/*
 * Writes the translated term into the label on enabling and again at each language change until
 * disabled. Enabling refreshes the text first, because a change during the disabled time went
 * unheard.
 */
#include "utils/localize_text.h"

#include "engine/assets/fields.h"
#include "engine/assets/localization.h"
#include "engine/ui/label.h"

namespace Utils {

FIELDS(LocalizeText) {
    fields.Positional();
    FIELD(Term);
}

void LocalizeText::UpdateText() {
    const Engine::Ref<Engine::Label> label = Owner().Get<Engine::Label>();
    label->SetText(Term.ToString());
}

void LocalizeText::OnEnable() {
    UpdateText();
    Engine::Localization::OnLanguageChanged().Subscribe(this, &LocalizeText::UpdateText);
}

void LocalizeText::OnDisable() {
    Engine::Localization::OnLanguageChanged().Unsubscribe(this);
}

}  // namespace Utils
