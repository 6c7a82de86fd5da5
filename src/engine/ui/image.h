#pragma once

#include "engine/ui/graphic.h"

namespace Engine {

class Sprite;

/// The side from which an image fills. The round fills start at the top.
enum class EFill { None, FromLeft, FromRight, FromBottom, FromTop, Clockwise, CounterClockwise };

/// A picture in a rectangle, nine-sliced if it has a border. Without a picture it shows nothing but is still hit.
class Image final : public Graphic {
    REFLECT(Image, Graphic);

    bool PreserveAspect = false;
    bool Tiled = false;
    float BorderScale = 1.0f;  ///< Of the border and the tiles.
    EFill Fill = EFill::None;
    float FillAmount = 1.0f;
    /// Shown in place of the picture while it is set; for the states of a control.
    const Engine::Sprite* OverrideSprite = nullptr;

    const Engine::Sprite* Sprite() const { return _sprite; }
    void SetSprite(const Engine::Sprite* sprite);
    /// Gives the rectangle the picture's own size, about its pivot.
    void SetNativeSize();

    LayoutSize Measure(int axis) const override;
    /// A lone name is the picture.
    bool LoadShorthand(const ContentNode& node, Loader& loader);

protected:
    void Paint(DrawList& list, const Engine::Color& color) const override;

private:
    const Engine::Sprite* _sprite = nullptr;
};

}  // namespace Engine
