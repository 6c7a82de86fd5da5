#pragma once

#include "engine/scene/component.h"

namespace Engine {

/// What an element asks for along one axis.
struct LayoutSize {
    float Min = 0.0f;
    float Preferred = 0.0f;
    float Flexible = 0.0f;  ///< Its share of the room that is left over.
};

/// A second base for components whose content has a size. Axis 0 is x and 1 is y; heights are asked for once widths
/// are settled.
class LayoutSource {
public:
    virtual ~LayoutSource() = default;
    virtual LayoutSize Measure(int axis) const = 0;
};

/// A component whose settings bear on a layout.
class LayoutComponent : public Component {
    REFLECT(LayoutComponent, Component);

protected:
    void OnCreate() override;
    void OnEnable() override { Invalidate(); }
    void OnDisable() override { Invalidate(); }

    void Invalidate() const;

    template <class T>
    void Change(T& setting, const T& value) {
        if (setting != value) {
            setting = value;
            Invalidate();
        }
    }
};

/// Sets the size of its own rectangle, or places its children.
class LayoutController : public LayoutComponent {
    REFLECT(LayoutController, LayoutComponent);

    /// On one object, these go first.
    virtual bool SizesItself() const = 0;
    virtual void Apply(int axis) = 0;
};

/// Layouts are redone at the end of a frame, and only where something has changed.
namespace Layout {

/// What the object's graphics and layout group need, overruled by its `LayoutElement`.
LayoutSize MeasureContent(const SceneObject& object, int axis);
/// What it asks of a group above it: the same, but a length given to its rectangle holds over the content's.
LayoutSize Measure(const SceneObject& object, int axis);

/// Something about the object has changed that a layout on or above it may depend on.
void Invalidate(SceneObject& object);
/// Lays out the object and all below it now.
void Rebuild(SceneObject& object);
/// Redoes everything that was invalidated, now.
void Settle();

}  // namespace Layout
}  // namespace Engine
