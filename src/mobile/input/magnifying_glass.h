#pragma once

#include "engine/render/lens.h"
#include "engine/tween/tween.h"
#include "engine/ui/rect_transform.h"

namespace Mobile {

/// A round close-up that follows the finger during a long press.
class MagnifyingGlass final : public Engine::Component {
    REFLECT(MagnifyingGlass, Engine::Component);

    /// `forced` does it even when it is already so.
    void Open(bool instant = false, bool forced = false);
    void Close(bool instant = false, bool forced = false);
    bool IsOpen() const { return _isOpen; }

private:
    void Start() override;
    void Update() override;
    void Resize(float size, bool instant);

    Engine::Ref<Engine::RectTransform> _magnifyGlass;
    Engine::Ref<Engine::Lens> _lens;
    bool _isOpen = false;
    float _startSize = 0.0f;
    Engine::Tween _tween;
};

}  // namespace Mobile
