/*
 * Moves pictures between PNG or JPEG data, files and the RGBA bytes of a bitmap, and copies,
 * scales and flips those bytes. Decode and Load both open a stream and hand it to ReadAndClose,
 * while SavePng writes what EncodePng returns. Work left to SDL goes through View, which wraps the
 * bitmap's own memory, so results land in the bitmap without another copy. Failure shows as an
 * empty optional, an empty vector or false.
 */
#include "engine/render/bitmap.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <memory>
#include <mutex>

#include <SDL.h>
#include <SDL_image.h>

namespace Engine {
namespace {

constexpr int kMaxSide = 8192;
constexpr std::size_t kPngOverhead = 65536;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// The codecs set themselves up on first use, which is not safe from several threads at once.
void StartCodecs() {
    static std::once_flag once;
    std::call_once(once, [] { IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG); });
}

/// A surface over the bitmap's own memory.
Surface View(const Bitmap& bitmap) {
    // The surface borrows the pixels and freeing it leaves them alone, so the bitmap must outlive
    // it. A const bitmap may only be read through its view.
    void* pixels = const_cast<std::uint8_t*>(bitmap.At(0, 0));
    return {SDL_CreateRGBSurfaceWithFormatFrom(pixels, bitmap.Width(), bitmap.Height(), Bitmap::kChannels * 8,
                                               bitmap.Width() * Bitmap::kChannels, SDL_PIXELFORMAT_RGBA32),
            SDL_FreeSurface};
}

// Takes over the stream and closes it whether or not decoding works. A null stream, as from a file
// that won't open, gives nothing.
std::optional<Bitmap> ReadAndClose(SDL_RWops* stream) {
    if (stream == nullptr) {
        return std::nullopt;
    }
    StartCodecs();
    const bool isKnown = IMG_isPNG(stream) != 0 || IMG_isJPG(stream) != 0;
    const Surface decoded(isKnown ? IMG_Load_RW(stream, 0) : nullptr, SDL_FreeSurface);
    SDL_RWclose(stream);
    if (!decoded || decoded->w > kMaxSide || decoded->h > kMaxSide) {
        return std::nullopt;
    }
    Bitmap bitmap(decoded->w, decoded->h);
    // With blending on, SDL would multiply the colours by their alpha while copying them onto the
    // transparent bitmap; this copies all four channels as they are.
    SDL_SetSurfaceBlendMode(decoded.get(), SDL_BLENDMODE_NONE);
    if (SDL_BlitSurface(decoded.get(), nullptr, View(bitmap).get(), nullptr) != 0) {
        return std::nullopt;
    }
    return bitmap;
}

}  // namespace

// The size members are declared before the bytes, so Offset can already use the width: 8 by 4
// pixels make (4 * 8 + 0) * 4 = 128 bytes, all zero.
Bitmap::Bitmap(int width, int height) : _width(width), _height(height), _bytes(Offset(0, height)) {}

std::optional<Bitmap> Bitmap::Decode(std::span<const std::uint8_t> bytes) {
    return ReadAndClose(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())));
}

std::optional<Bitmap> Bitmap::Load(const std::filesystem::path& file) {
    return ReadAndClose(SDL_RWFromFile(file.c_str(), "rb"));
}

// The stream can't grow, so the buffer is made large enough beforehand: 100 by 100 pixels get
// 40000 + 5000 + 65536 bytes. The stream's final position then tells how many were used, so it
// must be read before closing. An empty bitmap or a failed save returns no bytes.
std::vector<std::uint8_t> Bitmap::EncodePng() const {
    StartCodecs();
    // Noise grows a little when compressed.
    std::vector<std::uint8_t> png(_bytes.size() + _bytes.size() / 8 + kPngOverhead);
    SDL_RWops* stream = SDL_RWFromMem(png.data(), static_cast<int>(png.size()));
    const bool isSaved = !IsEmpty() && IMG_SavePNG_RW(View(*this).get(), stream, 0) == 0;
    png.resize(isSaved ? static_cast<std::size_t>(SDL_RWtell(stream)) : 0);
    SDL_RWclose(stream);
    return png;
}

bool Bitmap::SavePng(const std::filesystem::path& file) const {
    const std::vector<std::uint8_t> png = EncodePng();
    if (png.empty()) {
        return false;
    }
    std::ofstream stream(file, std::ios::binary);
    stream.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    // Closing flushes the last bytes, so a write that fails only then still makes the result
    // false.
    stream.close();
    return stream.good();
}

void Bitmap::Paste(const Bitmap& source, int x, int y, int bleed) {
    const int lastColumn = source._width - 1;
    for (int row = -bleed; row < source._height + bleed; ++row) {
        // Rows in the bleed repeat the nearest source row. With 10 rows and a bleed of 2, row runs
        // from -2 to 11, and 10 and 11 both read row 9.
        const int from = std::clamp(row, 0, source._height - 1);
        std::memcpy(At(x, y + row), source.At(0, from), source.Offset(0, 1));
        for (int step = 1; step <= bleed; ++step) {
            std::memcpy(At(x - step, y + row), source.At(0, from), kChannels);
            std::memcpy(At(x + lastColumn + step, y + row), source.At(lastColumn, from), kChannels);
        }
    }
}

Bitmap Bitmap::Part(int x, int y, int width, int height) const {
    Bitmap part(width, height);
    for (int row = 0; row < height; ++row) {
        // Nothing here checks bounds, so the rectangle must lie inside the bitmap.
        std::memcpy(part.At(0, row), At(x, y + row), part.Offset(0, 1));
    }
    return part;
}

Bitmap Bitmap::Resized(int width, int height) const {
    // Linear filtering reads four pixels, so a picture shrunk by more than half must go down in steps.
    const int stepWidth = std::max(width, _width / 2);
    const int stepHeight = std::max(height, _height / 2);
    Bitmap step(stepWidth, stepHeight);
    SDL_SoftStretchLinear(View(*this).get(), nullptr, View(step).get(), nullptr);
    if (stepWidth == width && stepHeight == height) {
        return step;
    }
    return step.Resized(width, height);
}

void Bitmap::FlipVertically() {
    const std::size_t pitch = Offset(0, 1);
    std::vector<std::uint8_t> row(pitch);
    // The two rows meet in the middle, so the middle row of an odd height stays put.
    for (int top = 0, bottom = _height - 1; top < bottom; ++top, --bottom) {
        std::memcpy(row.data(), At(0, top), pitch);
        std::memcpy(At(0, top), At(0, bottom), pitch);
        std::memcpy(At(0, bottom), row.data(), pitch);
    }
}

void Bitmap::PremultiplyAlpha() {
    // The one format on offer has red and blue the other way round, which makes no difference to this sum.
    const int pitch = _width * kChannels;
    SDL_PremultiplyAlpha(_width, _height, SDL_PIXELFORMAT_ARGB8888, _bytes.data(), pitch, SDL_PIXELFORMAT_ARGB8888,
                         _bytes.data(), pitch);
}

}  // namespace Engine
