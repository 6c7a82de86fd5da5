/*
 * Paints the view of each camera and then the overlays into a draw list, back to front. One walk
 * over the scene builds a `DrawingOrder` that the cameras and lenses of the frame share; a sorting
 * group is sorted as one entry and then unfolded in place. Each camera gets a pass of its own, and
 * a pass over the whole screen takes the overlays. A lens interrupts that one: it opens its own
 * pass, paints what lies below it again, magnified, and then starts another full-screen pass for
 * the rest.
 */
#include "engine/render/painting/scene_painter.h"

#include <algorithm>
#include <tuple>

#include "engine/core/log.h"
#include "engine/render/atlas/scratch_atlas.h"
#include "engine/render/camera.h"
#include "engine/render/lens.h"
#include "engine/render/painting/warm_up.h"
#include "engine/render/render_settings.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"

namespace Engine {
namespace {

/// One drawable, or a sorting group with its members.
struct Entry {
    int Layer = 0;
    int Order = 0;
    // Counts up along the walk over the scene and settles ties. No two entries share a number, so
    // the order is fixed although `std::sort` is not stable.
    int Sequence = 0;
    // Null for a sorting group.
    const Drawable* Shown = nullptr;
    std::vector<Entry> Members;
};

// Within a layer, a group at order 5 stays together between orders 4 and 6 even if its members
// have orders 0 and 9, which count only among themselves.
void Flatten(const std::vector<Entry>& entries, std::vector<const Drawable*>& backToFront) {
    std::vector<const Entry*> sorted;
    sorted.reserve(entries.size());
    for (const Entry& entry : entries) {
        sorted.push_back(&entry);
    }
    std::sort(sorted.begin(), sorted.end(), [](const Entry* a, const Entry* b) {
        return std::tie(a->Layer, a->Order, a->Sequence) < std::tie(b->Layer, b->Order, b->Sequence);
    });
    for (const Entry* entry : sorted) {
        if (entry->Shown) {
            backToFront.push_back(entry->Shown);
        } else {
            Flatten(entry->Members, backToFront);
        }
    }
}

/// Everything that shows, in the order it is drawn.
class DrawingOrder {
public:
    DrawingOrder() {
        std::vector<Entry> sortedByCameras;
        // Masks go straight into `ForCameras` during this walk and the sorted drawables are
        // appended after it, which puts the masks first.
        Collect(WorldRoot(), sortedByCameras);
        Flatten(sortedByCameras, ForCameras);
        Flatten(_overlays, Overlays);
    }

    std::vector<const Drawable*> ForCameras;  ///< The masks first.
    std::vector<const Drawable*> Overlays;

private:
    Entry EntryFor(const Sorted& sorted, const Drawable* shown) {
        return {_settings.SortingLayerIndex(sorted.SortingLayer), sorted.SortingOrder, ++_sequence, shown, {}};
    }

    void Collect(const SceneObject& object, std::vector<Entry>& entries) {
        // What waits for its destruction would show for one frame beside whatever replaced it.
        if (!object.IsActiveSelf() || object.IsDestroyed()) {
            return;
        }
        const SortingGroup* group = object.Get<SortingGroup>();
        const bool isGroup = group != nullptr && group->IsActiveAndEnabled();
        // The reference stays valid because everything found below a group goes into its members,
        // never into `entries`.
        std::vector<Entry>& members = isGroup ? entries.emplace_back(EntryFor(*group, nullptr)).Members : entries;
        for (const Component* component : object.Components()) {
            const auto* drawable = dynamic_cast<const Drawable*>(component);
            if (drawable && drawable->IsActiveAndEnabled() && !drawable->IsDestroyed()) {
                Add(*drawable, members);
            }
        }
        for (const SceneObject* child : object.Children()) {
            Collect(*child, members);
        }
    }

    void Add(const Drawable& drawable, std::vector<Entry>& entries) {
        if (dynamic_cast<const SpriteMask*>(&drawable)) {
            ForCameras.push_back(&drawable);
        } else if (drawable.Space() == EDrawSpace::Overlay) {
            // An overlay leaves any sorting group it is in and ignores sorting layers: only its
            // order and its place in the scene count.
            _overlays.emplace_back(EntryFor(drawable, &drawable)).Layer = 0;
        } else {
            entries.push_back(EntryFor(drawable, &drawable));
        }
    }

    const RenderSettings& _settings = RenderSettings::Get();
    std::vector<Entry> _overlays;
    int _sequence = 0;
};

void Paint(DrawList& list, const Drawable& drawable, const Affine& worldToScreen, const Affine& magnification = {}) {
    if (drawable.Space() == EDrawSpace::World) {
        // The camera's transform applies first, as the magnification goes from screen to screen.
        list.BeginDrawable(magnification * worldToScreen);
        list.SetTransform(drawable.Owner().LocalToWorld());
    } else {
        list.BeginDrawable(magnification);
    }
    Log::Guarded([&] { drawable.Draw(list); });
}

void PaintView(DrawList& list, const Camera& camera, const std::vector<const Drawable*>& drawables,
               const Affine& magnification = {}) {
    const Affine worldToScreen = camera.WorldToScreenTransform();
    for (const Drawable* drawable : drawables) {
        if (camera.CullingMask.Contains(drawable->Owner().Layer())) {
            Paint(list, *drawable, worldToScreen, magnification);
        }
    }
}

void PaintLens(DrawList& list, const Lens& lens, const DrawingOrder& order) {
    list.BeginPass(lens.ScreenRect(), kClear);
    Paint(list, lens, {});
    list.ConfineToMasks();
    std::vector<const Drawable*> unmasked = order.ForCameras;
    // The scene's sprite masks are left out, so that they do not mix with the shape of the lens.
    std::erase_if(unmasked, [](const Drawable* drawable) { return dynamic_cast<const SpriteMask*>(drawable); });
    for (const Camera* camera : Camera::All()) {
        // With the lens at x = 500, a focus of 400 and a zoom of 2, the shift is 500 - 800 = -300:
        // screen point 400 lands on 500, and 410 on 520.
        PaintView(list, *camera, unmasked, lens.Magnification());
    }
    // Ends at the lens itself, so the lens must be in `Overlays`; what is drawn after it does not
    // show in it.
    for (auto below = order.Overlays.begin(); *below != &lens; ++below) {
        Paint(list, **below, {}, lens.Magnification());
    }
    // The overlays after the lens need the whole screen again, free of its rectangle and mask.
    list.BeginPass({{}, Screen::Size()}, kClear);
}

}  // namespace

void PaintScenes(DrawList& list) {
    list.Clear();
    const DrawingOrder order;
    for (const Camera* camera : Camera::All()) {
        list.BeginPass(camera->PixelRect(), camera->BackgroundColor);
        PaintView(list, *camera, order.ForCameras);
    }
    list.BeginPass({{}, Screen::Size()}, kClear);
    for (const Drawable* drawable : order.Overlays) {
        if (const auto* lens = dynamic_cast<const Lens*>(drawable)) {
            PaintLens(list, *lens, order);
        } else {
            Paint(list, *drawable, {});
        }
    }
    WarmUp::Advance();
    ScratchAtlas::Shared().LoadAwaited();
}

}  // namespace Engine
