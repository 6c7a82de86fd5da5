#pragma once

#include <string>

#include "engine/core/color.h"
#include "engine/scene/component.h"

namespace Engine {
class Image;
class Label;
class Sprite;
}  // namespace Engine

namespace Gameplay {
struct EnemyIntent;
}

namespace UI {

/// An enemy's intent as a row of the combat overview.
class EnemyIntentListItem final : public Engine::Component {
    REFLECT(EnemyIntentListItem, Engine::Component);

public:
    Engine::Ref<Engine::Image> Icon;
    Engine::Ref<Engine::Label> Label;

    void Init(const Gameplay::EnemyIntent& intent);
};

/// A stat or a status effect as a row of the combat overview.
class EffectListItem final : public Engine::Component {
    REFLECT(EffectListItem, Engine::Component);

public:
    Engine::Ref<Engine::Image> Icon;
    Engine::Ref<Engine::Label> NameLabel;
    Engine::Ref<Engine::Label> AmountLabel;
    Engine::Ref<Engine::Label> DescriptionLabel;

    /// Without an icon or an amount, the row leaves that out.
    void Init(const Engine::Sprite* icon, const std::string& title, const std::string& amount,
              const std::string& description, Engine::Color iconColor, bool preserveAspectRatio);
};

}  // namespace UI
