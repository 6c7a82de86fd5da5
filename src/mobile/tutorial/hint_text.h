#pragma once

#include <map>
#include <optional>
#include <string>

#include "platforms/input/input_action_ids.h"

namespace Mobile {

/// What a hint asks the player to do. Its wording depends on what they play with.
enum class ExpectedMobileAction { None = 0, Tap = 1, Swipe = 2, Hold = 3, TapOn = 4, DoubleTap = 5, PressOn = 6 };

/// For a sentence that needs another verb in some languages.
struct LanguageExpectedActionOverride {
    std::map<std::string, ExpectedMobileAction> Overrides;  ///< By language code, in any case.
};

/// All that a hint's text is made from.
struct TextCache {
    std::string TranslationKey;
    Mobile::ExpectedMobileAction ExpectedMobileAction = Mobile::ExpectedMobileAction::None;
    Platforms::InputActionIds InputActionId = Platforms::InputActionIds::None;  ///< Whose button a gamepad player sees.
    bool ForceActionLowerCase = false;
    std::optional<LanguageExpectedActionOverride> ActionLanguageOverride;
};

/// The translation, with its "{0}" replaced by the action's wording for the current control scheme.
std::string BuildHintText(const TextCache& text);

}  // namespace Mobile
