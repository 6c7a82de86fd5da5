#include "engine/assets/fields.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/rect_transform.h"

namespace UI {
namespace {

/// Scales a centred row down while its children are wider than it is.
class ShrinkToFit final : public Engine::Component {
    REFLECT(ShrinkToFit, Engine::Component);

private:
    void LateUpdate() override {
        const float room = Engine::RectOf(*this).Size().x;
        const float needed = Engine::Layout::MeasureContent(Owner(), 0).Preferred;
        Owner().SetLocalScale(Engine::Vec2(needed > room ? room / needed : 1.0f));
    }
};

FIELDS(ShrinkToFit) {}

}  // namespace
}  // namespace UI
