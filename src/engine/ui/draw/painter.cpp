/*
 * Walks a canvas's boxes and appends the triangles of their images, labels and stamps to the
 * drawing, in the order they are to be painted. For each box, paint first sets the state_, matrix_
 * and pixels_ that the other methods read. Their pieces end in add, which skips what lies outside
 * the window, cuts partial fills and fills the batch that batchFor picks.
 */
#include "engine/ui/draw/painter.h"

namespace engine::ui {
namespace {

constexpr float kInvisible = 1.0f / 512;

/// A convex outline. Two cuts leave a rectangle at most six corners.
struct Polygon {
    std::array<Vec2, 6> corners;
    int count = 0;

    // Keeps the corners on the right side and adds a point where an edge crosses the line. From x
    // = 0 to 10 with a least of 4, a is -4 and b is 6, so the crossing lies 0.4 of the way along,
    // at 4.
    Polygon cutBy(Vec2 normal, float least) const {
        Polygon kept;
        for (int i = 0; i < count; ++i) {
            const Vec2 from = corners[i];
            const Vec2 to = corners[(i + 1) % count];
            const float a = glm::dot(from, normal) - least;
            const float b = glm::dot(to, normal) - least;
            if (a >= 0) kept.add(from);
            if (a * b < 0) kept.add(glm::mix(from, to, a / (a - b)));
        }
        return kept;
    }

    void add(Vec2 corner) {
        if (count < std::ssize(corners)) corners[count++] = corner;
    }
};

}  // namespace

void Painter::paint(const Canvas& canvas, const Surface& surface) {
    surface_ = surface;
    walkBoxes(
        canvas,
        [&](Box& box, const Inherited& state) {
            const Image* image = componentOf<Image>(box.object());
            const Label* label = componentOf<Label>(box.object());
            const Stamps* stamps = componentOf<Stamps>(box.object());
            if ((!image && !label && !stamps) || state.alpha < kInvisible) return;
            state_ = state;
            matrix_ = surface.placement * box.object().matrix();
            pixels_ = surface.pixelsPerUnit * std::min(glm::length(Vec3(matrix_[0])), glm::length(Vec3(matrix_[1])));
            // The scale is a divisor later on. Written this way, the test turns away NaN as well
            // as zero.
            if (!(pixels_ > maths::kTiny)) return;
            if (image && image->isEnabled()) paintImage(*image);
            if (label && label->isEnabled()) paintLabel(*label);
            // Stamps come last because paintStamps overwrites matrix_, which the other two need as
            // it was set here.
            if (stamps && stamps->isEnabled()) paintStamps(*stamps);
        },
        Visiting::Unclipped);
}

Colour Painter::finish(Colour colour) const {
    if (state_.greyed) {
        const float grey = 0.3f * colour.r + 0.59f * colour.g + 0.11f * colour.b;
        colour = colour.mixed({grey, grey, grey, colour.a}, 0.9f);
    }
    // Each call multiplies the alpha again, so a colour should go through here once.
    return colour.withAlpha(colour.a * state_.alpha);
}

bool Painter::mayShow(const Rect& rect) const {
    if (!surface_.window) return true;
    // A turned rectangle is judged by the upright box around it, so the answer may be yes for
    // something unseen.
    const Bounds shown = Bounds{{rect.min, 0}, {rect.max, 0}}.transformed(matrix_);
    return !state_.clip.value_or(*surface_.window).intersection({shown.min, shown.max}).isEmpty();
}

void Painter::add(const Piece& piece, const Rect& part, Shader shader) {
    if (part.isEmpty() || !mayShow(part)) return;
    Edge edge = piece.edge;
    // One float carries both: Glyph is 3, so a letter in channel 2 gives 5.
    edge.sampling = static_cast<float>(piece.sampling) + static_cast<float>(piece.channel);
    const auto vertexAt = [&](Vec2 point) {
        const Vec2 share = (point - piece.rect.min) / piece.rect.size();
        return Vertex{Vec3(matrix_ * Vec4(point, 0, 1)), glm::mix(piece.uv.min, piece.uv.max, share),
                      (point - piece.rect.centre()) * piece.edgeScale,
                      Pixel::from(piece.bottom.mixed(piece.top, share.y)), edge};
    };

    Batch& batch = batchFor(piece, shader);
    const auto addFan = [&](const Polygon& polygon) {
        std::array<Vertex, 6> corners;
        for (int i = 0; i < polygon.count; ++i) corners[i] = vertexAt(polygon.corners[i]);
        // The search for opaque cover in submit.cpp recognises a quadrilateral by this order of
        // corners.
        for (int i = 2; i < polygon.count; ++i) {
            drawing_.vertices.insert(drawing_.vertices.end(), {corners[0], corners[i - 1], corners[i]});
            batch.vertexCount += 3;
        }
    };

    const Polygon whole{{part.min, Vec2(part.min.x, part.max.y), part.max, Vec2(part.max.x, part.min.y)}, 4};
    if (piece.regions.empty()) addFan(whole);
    for (const Region& region : piece.regions) {
        Polygon kept = whole;
        for (const HalfPlane& side : region) kept = kept.cutBy(side.normal, side.least);
        addFan(kept);
    }
}

Batch& Painter::batchFor(const Piece& piece, Shader shader) {
    const bool samples = piece.sampling != Sampling::None;
    const bool opaque = shader == Shader::Flat && piece.top.a >= 1 && piece.bottom.a >= 1;
    // Only the last batch may grow: adding to an earlier one would paint the piece beneath what
    // came between.
    if (!drawing_.batches.empty()) {
        Batch& last = drawing_.batches.back();
        const bool textureSuits = !samples || !last.samples || last.texture == piece.texture;
        if (last.shader == shader && textureSuits && last.clip == state_.clip && last.opaque == opaque &&
            last.behindThings == surface_.behindThings) {
            // A batch that has sampled nothing so far takes the texture of the first piece that
            // does.
            if (samples) last.texture = piece.texture;
            last.samples |= samples;
            return last;
        }
    }
    return drawing_.batches.emplace_back(shader, samples, piece.texture, state_.clip, surface_.behindThings, opaque,
                                         static_cast<int>(drawing_.vertices.size()));
}

}  // namespace engine::ui
