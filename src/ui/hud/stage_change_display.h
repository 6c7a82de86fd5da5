#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/tween/ease.h"

namespace Engine {
class CanvasGroup;
class Label;
}  // namespace Engine

namespace UI {

/// The banner that announces whose turn it is. It keeps its pace whatever the game speed.
class StageChangeDisplay final : public Engine::Component {
    REFLECT(StageChangeDisplay, Engine::Component);

public:
    Engine::Ref<Engine::CanvasGroup> Canvas;
    Engine::Ref<Engine::Label> Text;
    Engine::EEase InEase = Engine::EEase::OutQuad;
    Engine::EEase OutEase = Engine::EEase::InQuad;
    float InDuration = 0.0f;
    float OutDuration = 0.0f;

    /// Ends halfway through the banner's way out.
    Engine::Task ShowAndHide(std::string text);

protected:
    void OnCreate() override;

private:
    void MoveToStart() const;
    void SlideTo(float x, float seconds, Engine::EEase ease) const;
    void FadeTo(float alpha, float seconds) const;
};

}  // namespace UI
