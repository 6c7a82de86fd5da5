#pragma once

#include <vector>

#include "engine/render/drawable.h"
#include "engine/render/material.h"

namespace Engine {

class Sprite;

/// A band through a list of points: a rope, a chain, the path of a shot.
class LineRenderer final : public Drawable {
    REFLECT(LineRenderer, Drawable);

    std::vector<Vec2> Points;
    bool UseWorldSpace = true;  ///< Otherwise the points are local to the object.
    float Width = 0.08f;
    Engine::Color Color = kWhite;
    float EndAlpha = 1.0f;  ///< The line fades to this share of its alpha at its last point.
    /// Repeats from the first point on, its left to right along the line and its height scaled to `Width`: a link of a
    /// chain, a dot with its gap. None is a solid band.
    const Engine::Sprite* Sprite = nullptr;
    float OutlineWidth = 0.0f;  ///< Added on each side of a solid band.
    Engine::Color OutlineColor = kInk;

    void Draw(DrawList& list) const override;
};

}  // namespace Engine
