#pragma once

#include "engine/scene/component.h"

namespace Engine {
class Image;
class Sprite;
}  // namespace Engine

namespace UI {

/// Shows the logo that is written in the player's script.
class ReplaceLogo final : public Engine::Component {
    REFLECT(ReplaceLogo, Engine::Component);

public:
    Engine::Ref<Engine::Image> Image;
    const Engine::Sprite* DefaultLogo = nullptr;
    const Engine::Sprite* ChineseLogo = nullptr;  ///< The default one stands in for a missing one.
    const Engine::Sprite* JapaneseLogo = nullptr;

protected:
    void OnEnable() override;
    void Start() override { ShowLogo(); }
    void OnDisable() override;

private:
    void ShowLogo() const;
};

}  // namespace UI
