/*
 * Turns a TextCache into the finished text of a hint. The action is settled first, by language,
 * then worded either for a pointer or for a button with its glyph, and that wording goes into the
 * translated sentence. Nothing is kept between calls, so a caller has to build the text again when
 * the language or the control scheme changes.
 */
#include "mobile/tutorial/hint_text.h"

#include <fmt/format.h>

#include "engine/assets/localization.h"
#include "engine/render/sprite.h"
#include "kest/extensions/string_extensions.h"
#include "mobile/input/touch_controller.h"
#include "platforms/input/control_scheme.h"
#include "platforms/runtime.h"

namespace Mobile {
namespace {

using Platforms::InputActionIds;
using Platforms::Runtime;

constexpr std::string_view kPlaceholder = "{0}";

// Replaces the first placeholder only; a text without one comes back unchanged.
std::string Fill(std::string text, std::string_view value) {
    if (const std::size_t at = text.find(kPlaceholder); at != std::string::npos) {
        text.replace(at, kPlaceholder.size(), value);
    }
    return text;
}

std::string Word(std::string_view name) {
    return Engine::Localization::Translate(fmt::format("Mobile/Tutorial/InputAction/{}", name));
}

// Empty for None and for an action without a glyph, so the wordings below must read well without
// it.
std::string Glyph(InputActionIds action) {
    const Engine::Sprite* sprite = action == InputActionIds::None ? nullptr : Runtime::GetButtonGlyph(action);
    return sprite ? fmt::format("<sprite name=\"{}\">", sprite->AssetName()) : std::string();
}

std::string PointerWording(ExpectedMobileAction action) {
    // Without a controller the wording is that for touch.
    const bool isMouse = TouchController::Instance && TouchController::Instance->IsMouseSimulation();
    using enum ExpectedMobileAction;
    switch (action) {
        case Tap:
            return Word(isMouse ? "Click" : "Tap");
        case DoubleTap:
            return Word(isMouse ? "DoubleClick" : "DoubleTap");
        case TapOn:
            return Word(isMouse ? "ClickOn" : "TapOn");
        case PressOn:
            return Word(isMouse ? "ClickOn" : "PressOn");
        case Swipe:
            return Word("Swipe");
        case Hold:
            return Word("Hold");
        case None:
            break;
    }
    return {};
}

std::string ButtonWording(ExpectedMobileAction action, const std::string& glyph) {
    using enum ExpectedMobileAction;
    switch (action) {
        case Tap:
        case DoubleTap:
            return Fill(Word("Press"), glyph);
        case TapOn:
            return Word("Select");
        case PressOn:
            return Fill(Word("PressOn"), glyph);
        case Swipe:
            // The glyph stands alone here, without a verb; without a gamepad or a glyph the word
            // takes its place.
            return Platforms::UsesGamepad() && !glyph.empty() ? glyph : Word("Swipe");
        case Hold:
            return Word("Hold") + " " + glyph;
        case None:
            break;
    }
    return {};
}

// The first override whose code matches wins; a language that has none keeps the text's own
// action.
ExpectedMobileAction ActionInCurrentLanguage(const TextCache& text) {
    if (text.ActionLanguageOverride) {
        for (const auto& [code, action] : text.ActionLanguageOverride->Overrides) {
            if (Kest::StringExtensions::EqualsIgnoringCase(code, Engine::Localization::CurrentLanguageCode())) {
                return action;
            }
        }
    }
    return text.ExpectedMobileAction;
}

}  // namespace

std::string BuildHintText(const TextCache& text) {
    const ExpectedMobileAction action = ActionInCurrentLanguage(text);
    std::string wording =
        Platforms::UsesMouse() ? PointerWording(action) : ButtonWording(action, Glyph(text.InputActionId));
    // A missing glyph leaves its blank behind.
    wording.erase(wording.find_last_not_of(' ') + 1);
    if (text.ForceActionLowerCase) {
        wording = Kest::StringExtensions::ToLower(wording);
    }
    const std::string sentence = Engine::Localization::Translate(text.TranslationKey);
    // With no wording there is nothing to insert, and the sentence stays as translated.
    return wording.empty() ? sentence : Fill(sentence, wording);
}

}  // namespace Mobile
