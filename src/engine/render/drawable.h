#pragma once

#include <string>

#include "engine/scene/component.h"

namespace Engine {

class DrawList;

enum class EDrawSpace {
    World,    ///< World units, through every camera that shows the object's layer.
    Camera,   ///< Screen pixels, but sorted among what those cameras show.
    Overlay,  ///< Screen pixels, over all cameras and sorted by `SortingOrder` alone.
};

/// A place in the drawing order: by layer, then by order, then by position in the hierarchy.
class Sorted : public Component {
    REFLECT(Sorted, Component);

    std::string SortingLayer = "Default";  ///< One of `RenderSettings::SortingLayers`.
    int SortingOrder = 0;

    void Validate(Validation& check) const;
};

/// Makes everything drawn on its object and below sort as one thing; their own layers and orders count only inside it.
class SortingGroup final : public Sorted {
    REFLECT(SortingGroup, Sorted);
};

/// Anything that shows. It is drawn while it is enabled and its object is active.
class Drawable : public Sorted {
    REFLECT(Drawable, Sorted);

    virtual EDrawSpace Space() const { return EDrawSpace::World; }

    /// The list starts out transformed to this object for `World`, and untransformed otherwise.
    /// Headless runs call this for screenshots only, so nothing that the game relies on may happen in here.
    virtual void Draw(DrawList& list) const = 0;
    /// Draws into a list that only gathers pictures, as it would once shown: whether or not it, or what it holds, is
    /// active, and however faded. The same rules hold as for `Draw`.
    virtual void DrawAside(DrawList& list) const { Draw(list); }
};

}  // namespace Engine
