#pragma once

#include "engine/scene/component.h"

namespace Engine {
class Image;
class Label;
}  // namespace Engine

namespace Gameplay {
class FighterSetting;
}  // namespace Gameplay

namespace UI {

/// A fighter's card, with the picture of its perk.
class BigFighterDisplay final : public Engine::Component {
    REFLECT(BigFighterDisplay, Engine::Component);

public:
    Engine::Ref<Engine::Image> Image;
    Engine::Ref<Engine::Label> NameLabel;
    Engine::Ref<Engine::Label> DescriptionLabel;

    void Init(const Gameplay::FighterSetting& fighter) const;
};

}  // namespace UI
