// Components for things that help whoever builds a scene, and that a player should not meet.

#include "engine/assets/fields.h"
#include "engine/render/sprite_renderer.h"

namespace Utils {
namespace {

/// Hides the picture on its object, which only marks a place.
class DebugSprite final : public Engine::Component {
    REFLECT(DebugSprite, Engine::Component);

private:
    void Start() override { Engine::Ref(Owner().Get<Engine::SpriteRenderer>())->SetEnabled(false); }
};

class DestroyAtCreation final : public Engine::Component {
    REFLECT(DestroyAtCreation, Engine::Component);

private:
    void OnCreate() override { Engine::Destroy(Owner()); }
};

FIELDS(DebugSprite) {}

FIELDS(DestroyAtCreation) {}

}  // namespace
}  // namespace Utils
