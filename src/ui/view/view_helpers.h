#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "engine/ui/rect_transform.h"
#include "utils/translation_term.h"

namespace Utils {
class LocalizeText;
}

namespace UI {

enum class EEdge { Left = 0, Right = 1, Top = 2, Bottom = 3 };

struct EdgeSetting {
    REFLECT_STRUCT(EdgeSetting);

    EEdge Edge = EEdge::Left;
    float Value = 0.0f;  ///< The inset.
};

/// Moves edges of a rectangle for as long as its own object is shown.
class ChangeEdgeOffsetsWhenShown final : public Engine::Component {
    REFLECT(ChangeEdgeOffsetsWhenShown, Engine::Component);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Ref<Engine::RectTransform> _target;
    std::vector<EdgeSetting> _edgeSettings;
    Engine::Insets _defaultOffsets;
};

/// Gives a translated text another wording on devices with a touch screen.
class LocalizeTextOverwrite final : public Engine::Component {
    REFLECT(LocalizeTextOverwrite, Engine::Component);

protected:
    void Start() override;

private:
    Engine::Ref<Utils::LocalizeText> _text;
    Utils::TranslationTerm _defaultTerm;
    Utils::TranslationTerm _touchTerm;
};

/// Lets its object spring to its full size each time it is shown.
class PopInWhenShown final : public Engine::Component {
    REFLECT(PopInWhenShown, Engine::Component);

    float StartScale = 0.88f;
    float Duration = 0.22f;  ///< Real seconds.

protected:
    void OnEnable() override;
    void OnDisable() override { _tween.Kill(true); }

private:
    Engine::Tween _tween;
};

/// Keeps its object turning, through pauses too.
class RotateSprite final : public Engine::Component {
    REFLECT(RotateSprite, Engine::Component);

    float RotationSpeed = 0.0f;  ///< Degrees a second, counter-clockwise.

private:
    void Update() override;
};

}  // namespace UI
