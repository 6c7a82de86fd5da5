#pragma once

#include "engine/scene/component.h"
#include "utils/translation_term.h"

namespace UI {
class CharacterSelectionScreen;
class ExposedButton;
}  // namespace UI

namespace Utils {
class LocalizeText;
}

// The title scene's ties to the game service. None of them does anything unless the game runs on a phone.
namespace Mobile {

/// Syncs the progress whenever the player is, or becomes, signed in, and hands out the rewards that it brings.
class MobileHandlerGamesSaveSync final : public Engine::Component {
    REFLECT(MobileHandlerGamesSaveSync, Engine::Component);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

/// The button that signs the player in, and afterwards shows their achievements.
class MobileSignInRequester final : public Engine::Component {
    REFLECT(MobileSignInRequester, Engine::Component);

public:
    void OnApplicationFocus(bool /*hasFocus*/) override { UpdateLabel(); }

protected:
    void Start() override;
    void Update() override;

private:
    void UpdateLabel();

    Engine::Ref<UI::ExposedButton> _button;
    Engine::Ref<Utils::LocalizeText> _label;
    Utils::TranslationTerm _signInTerm;
    Utils::TranslationTerm _achievementTerm;
};

/// Redraws the fighter selection when the cloud has changed the progress.
class RemoteSaveGameChangeListener final : public Engine::Component {
    REFLECT(RemoteSaveGameChangeListener, Engine::Component);

protected:
    void Start() override;

private:
    Engine::Ref<UI::CharacterSelectionScreen> _characterSelectionScreen;
};

/// A button for developers that deletes, downloads or uploads the cloud's progress: the first that is switched on.
class CloudGameDataRequester final : public Engine::Component {
    REFLECT(CloudGameDataRequester, Engine::Component);

protected:
    void Update() override;

private:
    Engine::Ref<UI::ExposedButton> _button;
    bool _reset = false;
    bool _sync = false;
    bool _push = false;
};

/// Marks an object of the social services; it has no behaviour.
class SocialChangesDetector final : public Engine::Component {
    REFLECT(SocialChangesDetector, Engine::Component);
};

}  // namespace Mobile
