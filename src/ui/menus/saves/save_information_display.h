#pragma once

#include "engine/scene/component.h"

namespace Engine {
class Image;
class Label;
}  // namespace Engine

namespace Gameplay {
class GameData;
}  // namespace Gameplay

namespace UI {

/// Who a saved run is played with, and how far it has come.
class SaveInformationDisplay final : public Engine::Component {
    REFLECT(SaveInformationDisplay, Engine::Component);

public:
    Engine::Ref<Engine::Label> DescriptionLabel;
    Engine::Ref<Engine::Label> NameLabel;
    Engine::Ref<Engine::Image> FighterImage;

    void Init(const Gameplay::GameData& data) const;
};

}  // namespace UI
