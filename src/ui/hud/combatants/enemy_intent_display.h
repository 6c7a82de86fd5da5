#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ui/hud/tooltip_source.h"

namespace Engine {
class CanvasGroup;
class Image;
class Label;
}  // namespace Engine

namespace Gameplay {
class EnemyData;
struct EnemyIntent;
}  // namespace Gameplay

namespace UI {

class EnemyIntentIcon final : public TooltipSource {
    REFLECT(EnemyIntentIcon, Engine::Component);

public:
    Engine::Ref<Engine::Image> Image;
    Engine::Ref<Engine::Label> Amount;

    void Init(const Gameplay::EnemyIntent& intent);
    void GetTooltip(std::string& title, std::string& description) const override;

private:
    std::string _intentToolTip;
    std::string _enemyName;
};

/// The row of icons that tells what an enemy will do. While the enemy acts, it shrinks from the front.
class EnemyIntentDisplay final : public Engine::Component {
    REFLECT(EnemyIntentDisplay, Engine::Component);

public:
    Engine::Ref<EnemyIntentIcon> IntentTemplate;
    float Alpha = 1.0f;

    void Init(std::shared_ptr<const Gameplay::EnemyData> enemy);
    /// Works the intents out anew; with `newAttack` it shows them all again.
    void UpdateIntent(bool newAttack);
    void ProceedToNextAttack();

    const std::vector<Engine::Ref<EnemyIntentIcon>>& Icons() const { return _intentIcons; }

private:
    void Update() override;

    std::vector<Engine::Ref<EnemyIntentIcon>> _intentIcons;
    int _currentAttackPosition = 0;
    Engine::Ref<Engine::CanvasGroup> _canvasGroup;
    std::shared_ptr<const Gameplay::EnemyData> _enemy;
};

}  // namespace UI
