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
#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"

namespace Engine {
namespace {

/// Of the files that begin to be read in one frame, each on a thread of its own: enough for a room within its map's
/// last half second, few enough to leave the cores to the frame.
constexpr std::size_t kTexelsPerFrame = 512 * 512;
/// For drawing text aside, which is done on this thread.
constexpr std::chrono::duration<double, std::milli> kTimePerFrame{2.0};

struct Queued {
    std::deque<const Sprite*> Pictures;
    std::deque<Ref<Drawable>> Drawables;
    std::vector<const Texture*> LargePictures;
    bool ClearsPage = false;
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

/// At its own size in the world, through the main camera: as the things that are yet to be made mostly show it.
void PaintAside(DrawList& list, const Sprite& picture) {
    if (const Camera* camera = Camera::Main()) {
        list.BeginDrawable(camera->WorldToScreenTransform());
        list.SetTransform({});
        list.AddSprite(picture, picture.Bounds());
    }
}

bool IsPage(const Texture& texture) {
    return texture.Size() == Vec2Int(kAtlasPageSize);
}

}  // namespace

void WarmUp::Queue(std::span<const SceneObject* const> roots, std::span<const Sprite* const> pictures) {
    Shared().Drawables.clear();
    BakedPicture::ForgetReadAhead();
    for (const SceneObject* root : roots) {
        Collect(*root, Shared().Drawables);
    }
    Shared().Pictures.assign(pictures.begin(), pictures.end());
    // What is read ahead fills pages when it shows.
    Shared().ClearsPage = true;
}

void WarmUp::Advance() {
    std::deque<const Sprite*>& pictures = Shared().Pictures;
    std::deque<Ref<Drawable>>& drawables = Shared().Drawables;
    const auto start = std::chrono::steady_clock::now();
    const std::size_t texelsBefore = BakedPicture::TexelsReadAhead();
    const auto hasTime = [&] {
        return BakedPicture::TexelsReadAhead() - texelsBefore < kTexelsPerFrame &&
               std::chrono::steady_clock::now() - start < kTimePerFrame;
    };
    DrawList aside;
    aside.ShowEverything();
    aside.BeginPass({{}, Screen::Size()}, kClear);
    BakedPicture::ReadAhead(true);
    // The pictures first: each is one quad, and what they show comes first in a room.
    while (!pictures.empty() && hasTime()) {
        PaintAside(aside, *pictures.front());
        pictures.pop_front();
    }
    while (!drawables.empty() && hasTime()) {
        if (const Drawable* drawable = drawables.front()) {
            PaintAside(aside, *drawable);
        }
        drawables.pop_front();
    }
    BakedPicture::ReadAhead(false);
    if (std::exchange(Shared().ClearsPage, false)) {
        ScratchAtlas::Shared().ClearPageAhead();
    }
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
