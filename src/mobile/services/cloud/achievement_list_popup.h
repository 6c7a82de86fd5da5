#pragma once

#include <set>
#include <string>

#include "engine/core/ordered_map.h"
#include "engine/scene/component.h"
#include "platforms/achievements/achievement.h"
#include "utils/translation_term.h"

namespace Engine {
class Label;
class ScrollView;
}  // namespace Engine

namespace UI {
class ExposedButton;
}

namespace Mobile {

/// The achievements screen of `FolderGameServices`, which has no interface of its own to show one in.
class AchievementListPopup final : public Engine::Component {
    REFLECT(AchievementListPopup, Engine::Component);

protected:
    void OnCreate() override;
    void Update() override;

private:
    void Show(const std::set<std::string>& unlockedIds);
    std::string Describe(Platforms::EAchievement achievement) const;

    Engine::Ref<Engine::SceneObject> _popup;
    Engine::Ref<UI::ExposedButton> _closeButton;
    Engine::Ref<Engine::Label> _countLabel;
    Engine::Ref<Engine::ScrollView> _list;
    Engine::Ref<Engine::SceneObject> _unlockedRowTemplate;
    Engine::Ref<Engine::SceneObject> _lockedRowTemplate;
    /// Of all but the fighters' wins.
    Engine::OrderedMap<Platforms::EAchievement, Utils::TranslationTerm> _descriptions;
};

}  // namespace Mobile
