#pragma once

#include <string>

#include "engine/core/color.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace Engine {
class CanvasGroup;
class Label;
class RectTransform;
class SizeFitter;
}  // namespace Engine

namespace UI {
class ItemPropertyListDisplay;
}

namespace Gameplay {

class PickupItemData;

/// The panel that explains what the pointer is over. It fades in after a moment, and goes at once.
class ToolTip final : public Engine::Component {
    REFLECT(ToolTip, Engine::Component);

public:
    bool DynamicPosition = false;  ///< Follows the pointer, on the side that keeps it on screen.
    Engine::Ref<Engine::RectTransform> ToolTipRoot;
    Engine::Ref<UI::ItemPropertyListDisplay> ItemProperties;
    Engine::Ref<Engine::SizeFitter> SizeFitter;
    Engine::Ref<Engine::CanvasGroup> Canvas;
    Engine::Ref<Engine::Label> Title;
    Engine::Ref<Engine::Label> Text;
    float FadeTime = 0.5f;
    float AppearTimer = 0.1f;  ///< Real seconds before it starts to show.

    void Show(const PickupItemData& item, int count = 1);
    /// With `dynamicWidth` the panel is as wide as its text, which suits a short one.
    void Show(const std::string& title, const std::string& text, bool dynamicWidth = false);
    void Hide();
    bool IsShown() const { return _show; }

protected:
    void OnCreate() override;
    void OnDisable() override;

private:
    void Update() override;
    void SetShown(bool show);
    void ApplyVisibility();
    void FollowPointer() const;

    bool _show = false;
    bool _changed = false;
    double _changeTime = 0.0;
    float _originalWidth = 0.0f;
    Engine::Color _originalTitleColor;
    float _xTouchOffset = 0.0f;  ///< Extra room beside the pointer, for a finger.
    Engine::Tween _fade;
};

}  // namespace Gameplay
