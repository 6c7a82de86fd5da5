#pragma once

#include "engine/core/color.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "engine/ui/pointer_handler.h"

namespace Engine {
class Graphic;
}

namespace UI {

/// Scales an object in real time, taking over from the last scaling that it started.
class HoverScaler {
public:
    void ScaleTo(Engine::SceneObject& object, float scale, float seconds);
    void Reset(Engine::SceneObject& object);

private:
    Engine::Tween _tween;
};

/// Grows its object, or another, under the pointer, unless a control on its object is locked.
class ScaleButton final : public Engine::Component, public Engine::PointerHandler {
    REFLECT(ScaleButton, Engine::Component);

    float ScaleAmount = 1.1f;
    float ScaleTime = 0.1f;
    float DescaleTime = 0.2f;
    bool OtherTransform = false;
    Engine::Ref<Engine::SceneObject> Other;

    void OnPointerEnter(const Engine::PointerEvent& event) override;
    void OnPointerExit(const Engine::PointerEvent& event) override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::SceneObject& Scaled() const { return OtherTransform && Other ? *Other : Owner(); }

    HoverScaler _scaler;
};

/// Recolours a graphic under the pointer, unless a control on its object is locked.
class ChangeColorOnHover final : public Engine::Component, public Engine::PointerHandler {
    REFLECT(ChangeColorOnHover, Engine::Component);

    Engine::Color DefaultColor;
    Engine::Color HoverColor;
    Engine::Ref<Engine::Graphic> Target;

    void OnPointerEnter(const Engine::PointerEvent& event) override;
    void OnPointerExit(const Engine::PointerEvent& event) override;

private:
    void FadeTo(const Engine::Color& color);

    Engine::Tween _fade;
};

}  // namespace UI
