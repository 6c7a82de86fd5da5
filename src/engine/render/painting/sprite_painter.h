#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/render/atlas/texture.h"
#include "engine/render/draw_list.h"

namespace Engine {

/// Turns one picture, with its mode and its material, into the quads of a draw list.
class SpritePainter {
public:
    SpritePainter(DrawList& list, const Sprite& sprite, const Rect& area, const SpriteStyle& style);

    void Paint() const;
    void PaintFan(std::span<const Vec2> fan) const;

private:
    /// A quad in fractions of the area, and the same in fractions of the picture.
    struct Piece {
        DrawList::Quad InArea;
        DrawList::Quad InPicture;
    };

    std::vector<Piece> Pieces() const;
    void PaintPieces(std::span<const Piece> pieces) const;
    void PaintOutline(std::span<const Piece> pieces) const;
    void Emit(const Piece& piece, Vec2 shift, const DrawList::Paint& paint) const;
    DrawList::Paint MainPaint() const;
    Vec2 ToLocal(Vec2 inArea) const;
    float Opacity() const;
    const TextureRegion& Picture() const;

    DrawList& _list;
    const Sprite& _sprite;
    const Rect& _area;
    const SpriteStyle& _style;
    const Material& _material;
    Vec2 _worldUnit;                                ///< What a world unit of the picture measures here.
    mutable std::optional<TextureRegion> _picture;  ///< Not asked for until a piece shows, since that may load it.
};

}  // namespace Engine
