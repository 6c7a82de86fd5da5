#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

namespace Engine {

/// Pixels in memory: four bytes each (red, green, blue, alpha), the top row first.
class Bitmap {
public:
    static constexpr int kChannels = 4;

    Bitmap() = default;
    /// Fully transparent.
    Bitmap(int width, int height);

    /// Reads PNG or JPEG data; nothing if it is neither, is damaged or is absurdly large.
    static std::optional<Bitmap> Decode(std::span<const std::uint8_t> bytes);
    static std::optional<Bitmap> Load(const std::filesystem::path& file);

    std::vector<std::uint8_t> EncodePng() const;
    [[nodiscard]] bool SavePng(const std::filesystem::path& file) const;

    int Width() const { return _width; }
    int Height() const { return _height; }
    bool IsEmpty() const { return _bytes.empty(); }

    std::uint8_t* At(int x, int y) { return _bytes.data() + Offset(x, y); }
    const std::uint8_t* At(int x, int y) const { return _bytes.data() + Offset(x, y); }

    /// Copies `source` with its upper left corner at (x, y) and repeats its edge pixels `bleed` times all round, so
    /// that filtering never mixes in a neighbour. All of it must fit.
    void Paste(const Bitmap& source, int x, int y, int bleed = 0);
    Bitmap Part(int x, int y, int width, int height) const;
    Bitmap Resized(int width, int height) const;
    void FlipVertically();
    void PremultiplyAlpha();

private:
    std::size_t Offset(int x, int y) const { return (static_cast<std::size_t>(y) * _width + x) * kChannels; }

    int _width = 0;
    int _height = 0;
    std::vector<std::uint8_t> _bytes;
};

}  // namespace Engine
