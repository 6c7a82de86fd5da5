#pragma once

#include <optional>

#include "engine/ui/layout/layout_group.h"
#include "gameplay/machines/claws/claw_type.h"

namespace UI {

/// Changes the row or column on its object while the player holds one kind of claw.
class ClawLayoutOverride final : public Engine::Component {
    REFLECT(ClawLayoutOverride, Engine::Component);

private:
    struct Arrangement {
        float Spacing = 0.0f;
        Engine::Insets Padding;
        Engine::EAlignment Alignment = Engine::EAlignment::TopLeft;
    };

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void FollowCurrentClaw();
    void Restore();
    /// Sets only the aspects that it overrides.
    void Arrange(const Arrangement& arrangement) const;

    Gameplay::EClawType _triggerClaw = Gameplay::EClawType::Propeller;
    bool _overrideSpacing = true;
    float _spacing = 0.0f;
    bool _overridePadding = false;
    std::optional<Engine::Insets> _padding;
    bool _overrideChildAlignment = false;
    Engine::EAlignment _childAlignment = Engine::EAlignment::TopLeft;

    Engine::Ref<Engine::LinearLayout> _group;
    Arrangement _original;
    bool _isOverridden = false;
};

}  // namespace UI
