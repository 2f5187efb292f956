#include "engine/ui/draw/painter.h"

namespace engine::ui {

void Painter::paintStamps(const Stamps& stamps) {
    // The size in real pixels that the picture is kept at: one for all, since they grow and shrink.
    constexpr float kPictureSize = 64;
    Piece piece;
    if (stamps.sprite) {
        const bool inAtlas = Atlas::suits(*stamps.sprite);
        piece.uv = inAtlas ? atlas_.sprite(stamps.sprite, kPictureSize) : Rect{{0, 0}, {1, 1}};
        piece.texture = inAtlas ? nullptr : stamps.sprite.get();
        piece.sampling = Sampling::Picture;
    }

    const float depth = matrix_[3].z;
    stamps.source([&](const Mat4& matrix, Colour colour) {
        const Vec2 size(glm::length(matrix[0]), glm::length(matrix[1]));
        if (size.x * size.y < maths::kTiny) return;
        matrix_ = surface_.placement * glm::scale(matrix, Vec3(1.0f / size, 1));
        matrix_[0].z = matrix_[1].z = 0;
        matrix_[3].z = depth;
        piece.rect = {-size / 2.0f, size / 2.0f};
        piece.edge.halfSize = size / 2.0f;
        piece.top = piece.bottom = finish(colour);
        add(piece, piece.rect);
    });
}

}  // namespace engine::ui
