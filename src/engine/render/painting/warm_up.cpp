#include "engine/render/painting/warm_up.h"

#include <chrono>
#include <deque>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/render/atlas/baked_picture.h"
#include "engine/render/atlas/scratch_atlas.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/drawable.h"
#include "engine/render/screen.h"
#include "engine/scene/scene_object.h"

namespace Engine {
namespace {

/// Of the files that begin to be read in one frame, each on a thread of its own: enough for a room within its map's
/// last half second, few enough to leave the cores to the frame.
constexpr std::size_t kTexelsPerFrame = 512 * 512;
/// For drawing text aside, which is done on this thread.
constexpr std::chrono::duration<double, std::milli> kTimePerFrame{2.0};

struct Queued {
    std::deque<Ref<Drawable>> Drawables;
    std::vector<const Texture*> LargePictures;
};

Queued& Shared() {
    static Queued queued;
    return queued;
}

void Collect(const SceneObject& object, std::deque<Ref<Drawable>>& drawables) {
    for (Component* component : object.Components()) {
        if (auto* drawable = dynamic_cast<Drawable*>(component)) {
            drawables.emplace_back(drawable);
        }
    }
    for (const SceneObject* child : object.Children()) {
        Collect(*child, drawables);
    }
}

/// As the frame would draw it, through the first camera that shows it.
void PaintAside(DrawList& list, const Drawable& drawable) {
    if (drawable.Space() == EDrawSpace::World) {
        const std::vector<Camera*> cameras = Camera::All();
        const auto camera = std::ranges::find_if(
            cameras, [&](const Camera* each) { return each->CullingMask.Contains(drawable.Owner().Layer()); });
        if (camera == cameras.end()) {
            return;
        }
        list.BeginDrawable((*camera)->WorldToScreenTransform());
        list.SetTransform(drawable.Owner().LocalToWorld());
    } else {
        list.BeginDrawable({});
    }
    Log::Guarded([&] { drawable.DrawAside(list); });
}

bool IsPage(const Texture& texture) {
    return texture.Size() == Vec2Int(kAtlasPageSize);
}

}  // namespace

void WarmUp::Queue(std::span<const SceneObject* const> roots) {
    Shared().Drawables.clear();
    BakedPicture::ForgetReadAhead();
    for (const SceneObject* root : roots) {
        Collect(*root, Shared().Drawables);
    }
}

void WarmUp::Advance() {
    std::deque<Ref<Drawable>>& drawables = Shared().Drawables;
    const auto start = std::chrono::steady_clock::now();
    const std::size_t texelsBefore = BakedPicture::TexelsReadAhead();
    DrawList aside;
    aside.ShowEverything();
    aside.BeginPass({{}, Screen::Size()}, kClear);
    BakedPicture::ReadAhead(true);
    while (!drawables.empty() && BakedPicture::TexelsReadAhead() - texelsBefore < kTexelsPerFrame &&
           std::chrono::steady_clock::now() - start < kTimePerFrame) {
        if (const Drawable* drawable = drawables.front()) {
            PaintAside(aside, *drawable);
        }
        drawables.pop_front();
    }
    BakedPicture::ReadAhead(false);
    for (const Texture* texture : aside.Data().Textures) {
        if (!IsPage(*texture)) {
            Shared().LargePictures.push_back(texture);
        }
    }
}

std::vector<const Texture*> WarmUp::TakeLargePictures() {
    return std::exchange(Shared().LargePictures, {});
}

void WarmUp::Clear() {
    Shared() = {};
    BakedPicture::ForgetReadAhead();
}

}  // namespace Engine
