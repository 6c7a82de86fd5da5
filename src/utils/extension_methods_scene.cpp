/*
 * Destroys or relayers the children of a scene object, shows or hides a layer for a camera, and
 * moves an object over several frames.
 */
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/scene/layers.h"
#include "engine/scene/scene_object.h"
#include "utils/extension_methods.h"

namespace Utils {

void ExtensionMethods::DestroyAllChildren(Engine::SceneObject& parent) {
    DestroyAllChildrenExceptOne(parent, nullptr);
}

void ExtensionMethods::DestroyAllChildrenExceptOne(Engine::SceneObject& parent, const Engine::SceneObject* ignored) {
    // Walks a copy of the list, so that destroying a child cannot disturb the loop.
    for (Engine::SceneObject* child : std::vector(parent.Children())) {
        if (child != ignored) {
            Engine::Destroy(child);
        }
    }
}

void ExtensionMethods::SetLayerRecursive(Engine::SceneObject& parent, int layer) {
    parent.SetLayer(layer);
    for (Engine::SceneObject* child : parent.Children()) {
        SetLayerRecursive(*child, layer);
    }
}

void ExtensionMethods::ToggleLayer(Engine::Camera& camera, int layer, bool show) {
    // The AND keeps the layer number from 0 to below `kCount`, even for a negative one. Only that
    // layer's bit then changes in the mask.
    const std::uint32_t bit = Engine::LayerMask::Of(layer & (Engine::Layers::kCount - 1)).Bits;
    camera.CullingMask.Bits = show ? camera.CullingMask.Bits | bit : camera.CullingMask.Bits & ~bit;
}

void ExtensionMethods::ExecuteFrameTaskSynchronously(Engine::Task task) {
    Engine::RunSynchronously(std::move(task));
}

Engine::Task ExtensionMethods::LerpPosition(Engine::Ref<Engine::SceneObject> object, float seconds, Engine::Vec2 start,
                                            Engine::Vec2 end) {
    float elapsed = 0.0f;
    // With `seconds` at 1 and frames of 0.25, the object is placed at 0, 0.25, 0.5 and 0.75 of the
    // way; a caller that needs the exact end must set it afterwards. A duration of zero skips the
    // loop, and with it the division.
    while (object && elapsed < seconds) {
        object->SetPosition(Engine::Lerp(start, end, elapsed / seconds));
        elapsed += Engine::Time::Delta();
        co_await Engine::NextFrame();
    }
}

}  // namespace Utils
