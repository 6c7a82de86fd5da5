/*
 * Chooses a logo by the active language code and puts it on an image. The choice is made at
 * `Start` and again on each language change while the component is enabled.
 */
#include "ui/menus/title/replace_logo.h"

#include "engine/assets/fields.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "platforms/runtime.h"
#include "platforms/settings/platform_settings.h"

namespace UI {

FIELDS(ReplaceLogo) {
    FIELD(Image).Required();
    FIELD(DefaultLogo).Required();
    FIELD(ChineseLogo);
    FIELD(JapaneseLogo);
}

void ReplaceLogo::OnEnable() {
    Platforms::PlatformSettings::OnLanguageChange.Subscribe(this, &ReplaceLogo::ShowLogo);
}

void ReplaceLogo::OnDisable() {
    Platforms::PlatformSettings::OnLanguageChange.Unsubscribe(this);
}

void ReplaceLogo::ShowLogo() const {
    const std::string& code = Platforms::Runtime::Settings->ActiveSettings.LanguageCode;
    const Engine::Sprite* logo = nullptr;
    // Both Chinese codes share one sprite. A code such as "en" matches neither branch, so `logo`
    // stays null and the default is set.
    if (code == "zh-CN" || code == "zh-TW") {
        logo = ChineseLogo;
    } else if (code == "ja") {
        logo = JapaneseLogo;
    }
    Image->SetSprite(logo ? logo : DefaultLogo);
}

}  // namespace UI
