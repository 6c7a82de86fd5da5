/*
 * Collects the topmost objects whose layout is out of date and lays them out again when told to
 * settle. A rebuild walks the tree twice, first for widths and then for heights. Measuring runs up
 * from the content, while sizes are applied from parent to child, so a child's controllers find
 * their rectangle already sized from above.
 */
#include "engine/ui/layout/layout.h"

#include "engine/assets/fields.h"
#include "engine/ui/layout/fitters.h"
#include "engine/ui/layout/layout_element.h"
#include "engine/ui/layout/layout_group.h"

namespace Engine {

FIELDS(LayoutComponent) {}

void LayoutComponent::OnCreate() {
    RectOf(*this);
}

void LayoutComponent::Invalidate() const {
    Layout::Invalidate(Owner());
}

FIELDS(LayoutController) {}

namespace Layout {
namespace {

struct State {
    std::vector<Ref<SceneObject>> InvalidRoots;
    /// What a rebuild resizes it also visits, so nothing needs to be noted meanwhile.
    bool IsRebuilding = false;
};

State& Current() {
    static State state;
    return state;
}

template <class T>
const T* GetEnabled(const SceneObject& object) {
    const T* component = object.Get<T>();
    return component && component->Enabled() ? component : nullptr;
}

LayoutSize MeasureSources(const SceneObject& object, int axis) {
    LayoutSize size;
    for (const Component* component : object.Components()) {
        if (const auto* source = dynamic_cast<const LayoutSource*>(component); source && component->Enabled()) {
            const LayoutSize asked = source->Measure(axis);
            // Several sources on one object overlap rather than add up: if one asks for 50 and
            // another for 120, the object asks for 120.
            size = {std::max(size.Min, asked.Min), std::max(size.Preferred, asked.Preferred),
                    std::max(size.Flexible, asked.Flexible)};
        }
    }
    return size;
}

LayoutSize Overruled(const SceneObject& object, const LayoutSize& size, int axis) {
    const auto* element = GetEnabled<LayoutElement>(object);
    return element ? element->Overrule(size, axis) : size;
}

void ApplyBelow(const SceneObject& object, int axis) {
    const std::vector<LayoutController*> controllers = object.GetAll<LayoutController>();
    // Controllers that size their own rectangle come before those that place children, because a
    // group shares out the length its rectangle has by then.
    for (const bool sizesItself : {true, false}) {
        for (LayoutController* controller : controllers) {
            if (controller->IsActiveAndEnabled() && controller->SizesItself() == sizesItself) {
                controller->Apply(axis);
            }
        }
    }
    for (const SceneObject* child : object.Children()) {
        if (child->IsActiveSelf() && !child->IsDestroyed()) {
            ApplyBelow(*child, axis);
        }
    }
}

}  // namespace

LayoutSize MeasureContent(const SceneObject& object, int axis) {
    return Overruled(object, MeasureSources(object, axis), axis);
}

LayoutSize Measure(const SceneObject& object, int axis) {
    const auto* rect = object.Get<RectTransform>();
    const auto* fitter = GetEnabled<SizeFitter>(object);
    // A length that a fitter drives is itself a result of the content, so it does not count as the
    // object's own.
    const float ownLength = rect && !(fitter && fitter->Fit(axis) != EFit::None) ? rect->OwnLength(axis) : 0.0f;
    if (ownLength > 0.0f) {
        return Overruled(object, {.Min = ownLength, .Preferred = ownLength}, axis);
    }
    return MeasureContent(object, axis);
}

void Invalidate(SceneObject& object) {
    State& state = Current();
    if (state.IsRebuilding || !object.IsActiveInHierarchy()) {
        return;
    }
    SceneObject* root = &object;
    // A changed child can alter what its group asks of the next group up, so the rebuild has to
    // start at the top of an unbroken chain of enabled groups.
    while (root->Parent() && GetEnabled<LayoutGroup>(*root->Parent())) {
        root = root->Parent();
    }
    const Ref<SceneObject> handle = root;
    // Without a controller on the root there is nothing to apply, and a root already noted is not
    // noted twice.
    if (root->Get<LayoutController>() && std::ranges::count(state.InvalidRoots, handle) == 0) {
        state.InvalidRoots.push_back(handle);
    }
}

void Rebuild(SceneObject& object) {
    const bool wasRebuilding = std::exchange(Current().IsRebuilding, true);
    ApplyBelow(object, 0);
    // Heights wait until all widths below are set, since the height of wrapped text depends on its
    // width.
    ApplyBelow(object, 1);
    // Restores the former value instead of false, so a rebuild nested in another does not end the
    // outer one's state.
    Current().IsRebuilding = wasRebuilding;
}

void Settle() {
    const std::vector<Ref<SceneObject>> roots = std::exchange(Current().InvalidRoots, {});
    for (SceneObject* root : roots) {
        const auto contains = [root](const SceneObject* other) {
            return other && other != root && root->IsBelow(*other);
        };
        // A root below another listed root is skipped, as the upper one's rebuild visits it
        // anyway. The null check comes first because the test calls into the root.
        if (root && root->IsActiveInHierarchy() && std::ranges::none_of(roots, contains)) {
            Rebuild(*root);
        }
    }
}

}  // namespace Layout
}  // namespace Engine
