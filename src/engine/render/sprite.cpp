#include "engine/render/sprite.h"

#include "engine/assets/content_library.h"
#include "engine/assets/fields.h"
#include "engine/render/atlas/baked_catalog.h"
#include "engine/render/atlas/texture.h"

namespace Engine {
namespace {

void AddBakedSprites(ContentLibrary& library) {
    const std::filesystem::path& folder = library.BakedFolder();
    const std::optional<BakedCatalog> catalog = BakedCatalog::Load(folder);
    if (!catalog) {
        library.AddError({(folder / BakedCatalog::kFileName).string(), 0, "", "is missing or damaged; build again"});
        return;
    }
    std::vector<std::shared_ptr<Texture>> pages;
    for (const BakedPage& page : catalog->Pages) {
        pages.push_back(std::make_shared<Texture>(folder / BakedCatalog::kPageFolder / page.File, page.Size));
    }
    for (const BakedSprite& baked : catalog->Sprites) {
        library.Add(baked.Name, std::make_unique<Sprite>(baked, pages[baked.Page]));
    }
}

[[maybe_unused]] const bool kRegistered = ContentLibrary::AddSource(&AddBakedSprites);

}  // namespace

FIELDS(Sprite) {}

Sprite::Sprite(const BakedSprite& baked, std::shared_ptr<Texture> page)
    : _page(std::move(page)),
      _uvOrigin(Vec2(baked.TexelCorner.x, baked.TexelCorner.y + baked.TexelSize.y) / Vec2(_page->Size())),
      _uvSpan(Vec2(baked.TexelSize.x, -baked.TexelSize.y) / Vec2(_page->Size())),
      _pixelSize(baked.Size),
      _pivot(baked.Pivot),
      _border{baked.Border[0], baked.Border[1], baked.Border[2], baked.Border[3]},
      _outlines(baked.Outlines) {
    for (std::vector<Vec2>& outline : _outlines) {
        for (Vec2& point : outline) {
            point = (point - _pivot * _pixelSize) / kPixelsPerUnit;
        }
    }
}

std::shared_ptr<Sprite> Sprite::FromBitmap(Bitmap pixels) {
    const Vec2Int size{pixels.Width(), pixels.Height()};
    return std::make_shared<Sprite>(BakedSprite{.TexelSize = size, .Size = size},
                                    std::make_shared<Texture>(std::move(pixels)));
}

std::shared_ptr<Sprite> Sprite::Decode(std::span<const std::uint8_t> bytes) {
    std::optional<Bitmap> pixels = Bitmap::Decode(bytes);
    return pixels ? FromBitmap(std::move(*pixels)) : nullptr;
}

void Sprite::Overwrite(const Bitmap& pixels) {
    _page->Write(pixels);
}

Bitmap Sprite::Pixels() const {
    const Vec2Int from = glm::round(ToUv({0.0f, 1.0f}) * Vec2(_page->Size()));
    const Vec2Int to = glm::round(ToUv({1.0f, 0.0f}) * Vec2(_page->Size()));
    return _page->Read(from, to - from);
}

Rect Sprite::Bounds() const {
    return BoundsAt(Size());
}

Rect Sprite::BoundsAt(Vec2 size) const {
    return {-_pivot * size, (1.0f - _pivot) * size};
}

bool Sprite::HasBorder() const {
    return _border.Left + _border.Bottom + _border.Right + _border.Top > 0.0f;
}

}  // namespace Engine
