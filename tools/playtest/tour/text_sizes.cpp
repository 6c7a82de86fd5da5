#include "playtest/tour/text_sizes.h"

#include <algorithm>
#include <unordered_set>

#include <fmt/format.h>

#include "engine/assets/content_library.h"
#include "engine/render/screen.h"
#include "engine/render/sprite.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "platforms/input/glyph_set.h"

namespace Playtest {
namespace {

constexpr float kReferenceHeight = 1080.0f;
/// Canvas scales such as 720 / 1080 are not exact in floats, and a text exactly at the limit must pass.
constexpr float kRoundingSlack = 0.01f;
/// The key and button pictures letter their names in the heading font at 26 pixels of their 48, or larger: that is
/// the size of "Tab", "Esc" and "LB", whose capitals are 19 pixels high. Arrows and shapes are held to it too.
constexpr float kGlyphLettering = 26.0f / 48.0f;

/// From the graphic's box to screen pixels, as its canvas, or the world without one, draws it.
Engine::Affine BoxToScreen(const Engine::Graphic& graphic) {
    const Engine::SceneObject& owner = graphic.Owner();
    Engine::Affine transform = Engine::Canvas::WorldToScreen(owner) * owner.LocalToWorld();
    if (!graphic.FindCanvas()) {
        transform = transform * Engine::Affine::From({}, 0.0f, Engine::Vec2(1.0f / Engine::kPixelsPerUnit));
    }
    return transform;
}

Engine::Rect Intersection(const Engine::Rect& a, const Engine::Rect& b) {
    const Engine::Vec2 from = glm::max(a.Min, b.Min);
    return {from, glm::max(from, glm::min(a.Max, b.Max))};
}

/// Canvases draw no graphic of an object outside the rectangles of the clips above it, up to its canvas.
bool IsInView(const Engine::Graphic& graphic) {
    Engine::Rect view{{0.0f, 0.0f}, Engine::Screen::Size()};
    for (const Engine::SceneObject* above = graphic.Owner().Parent(); above; above = above->Parent()) {
        const auto* clip = above->Get<Engine::Clip>();
        if (clip && clip->IsActiveAndEnabled()) {
            view = Intersection(view, Engine::RectOf(*clip).ScreenRect());
        }
        if (above->Get<Engine::Canvas>()) {
            break;
        }
    }
    const Engine::Rect box = graphic.Transform().ScreenRect();
    if (box.Size() == Engine::Vec2(0.0f)) {
        return view.Contains(box.Min);
    }
    return view.Overlaps(box);
}

std::unordered_set<const Engine::Sprite*> GlyphPictures() {
    std::unordered_set<const Engine::Sprite*> pictures;
    for (const Platforms::GlyphSet* set : Engine::Content().All<Platforms::GlyphSet>()) {
        for (const Platforms::ButtonGlyph& glyph : set->Glyphs) {
            pictures.insert({glyph.Glyph, glyph.GlyphPos, glyph.GlyphNeg});
        }
    }
    pictures.erase(nullptr);
    return pictures;
}

/// In units of its box; 0 for none.
float LetteringSize(const Engine::Graphic& graphic, const std::unordered_set<const Engine::Sprite*>& glyphs,
                    std::string& text) {
    if (const auto* label = dynamic_cast<const Engine::Label*>(&graphic)) {
        text = label->Text();
        return text.empty() ? 0.0f : label->Arranged().SmallestLetterSize();
    }
    const auto* image = dynamic_cast<const Engine::Image*>(&graphic);
    const Engine::Sprite* picture = image ? (image->OverrideSprite ? image->OverrideSprite : image->Sprite()) : nullptr;
    if (!picture || !glyphs.contains(picture)) {
        return 0.0f;
    }
    text = picture->AssetName();
    const Engine::Vec2 box = graphic.Transform().Size();
    const Engine::Vec2 shape = picture->PixelSize();
    const float height = image->PreserveAspect ? shape.y * std::min(box.x / shape.x, box.y / shape.y) : box.y;
    return height * kGlyphLettering;
}

}  // namespace

std::vector<DrawnText> AllDrawnTexts() {
    const std::unordered_set<const Engine::Sprite*> glyphs = GlyphPictures();
    const float toReference = kReferenceHeight / static_cast<float>(Engine::Screen::Height());
    std::vector<DrawnText> texts;
    for (const Engine::Graphic* graphic : Engine::Graphic::AllEnabled()) {
        std::string text;
        const float size = LetteringSize(*graphic, glyphs, text);
        if (size > 0.0f && graphic->IsVisible() && IsInView(*graphic)) {
            const float upright = glm::length(BoxToScreen(*graphic).AxisY);
            texts.push_back({graphic, std::move(text), size * upright * toReference});
        }
    }
    return texts;
}

std::optional<DrawnText> SmallestDrawnText() {
    std::vector<DrawnText> texts = AllDrawnTexts();
    if (texts.empty()) {
        return std::nullopt;
    }
    return std::move(*std::ranges::min_element(texts, {}, &DrawnText::Pixels));
}

std::vector<std::string> FindSmallTexts() {
    std::vector<std::string> faults;
    for (const DrawnText& text : AllDrawnTexts()) {
        if (text.Pixels < kSmallestLegibleText - kRoundingSlack) {
            faults.push_back(fmt::format("\"{}\" is drawn {:.1f} px high, below {} px, in {}", text.Text, text.Pixels,
                                         kSmallestLegibleText, text.Graphic->Owner().Path()));
        }
    }
    return faults;
}

}  // namespace Playtest
