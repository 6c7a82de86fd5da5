#pragma once

#include "engine/scene/component.h"

namespace Engine {
class Scrollbar;
}

namespace Kest {

/// Keeps a scrollbar's handle at one size, however long the content of the scroll view on this object is.
class ScrollbarSizeSetter final : public Engine::Component {
    REFLECT(ScrollbarSizeSetter, Engine::Component);

private:
    void OnCreate() override;
    void OnEnable() override { Apply(); }
    void LateUpdate() override { Apply(); }
    Engine::EUpdateOrder UpdateOrder() const override { return Engine::EUpdateOrder::Last; }
    void Apply();

    float _scrollbarSize = 0.25f;
    Engine::Ref<Engine::Scrollbar> _scrollbar;
};

}  // namespace Kest
