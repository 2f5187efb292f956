#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/ui/draw/atlas.h"
#include "engine/ui/draw/drawing.h"
#include "engine/ui/label.h"
#include "engine/ui/stamps.h"
#include "engine/ui/tree.h"

namespace engine::ui {

/// What a canvas is painted on.
struct Surface {
    /// Applied after the objects' own matrices.
    Mat4 placement;
    /// Real pixels for one unit of the world.
    float pixelsPerUnit = 1;
    /// Whether the scene's depth hides it.
    bool behindThings = false;
    /// For the screen: what lies outside is skipped.
    std::optional<Rect> window;
};

/// Turns canvases into triangles.
class Painter {
public:
    Painter(Drawing& drawing, Atlas& atlas) : drawing_(drawing), atlas_(atlas) {}

    void paint(const Canvas& canvas, const Surface& surface);

private:
    /// The side of a line that is kept: where `dot(point, normal) >= least`.
    struct HalfPlane {
        Vec2 normal;
        float least;
    };
    using Region = std::vector<HalfPlane>;

    /// A shape, a picture or a glyph, in the space of its box.
    struct Piece {
        Rect rect;
        Colour top;
        Colour bottom;
        Edge edge;
        Sampling sampling = Sampling::None;
        /// Null for the atlas.
        Texture* texture = nullptr;
        /// At the corners of `rect`.
        Rect uv;
        /// For a glyph, the channel of the atlas that holds its field.
        int channel = 0;
        /// Units of the edge for one of the box.
        float edgeScale = 1;
        /// What a partial fill leaves of it; empty for all.
        std::span<const Region> regions;
    };

    void paintImage(const Image& image);
    void setPicture(Piece& piece, const Image& image);
    static std::vector<Region> filledRegions(const Image& image, const Rect& rect);
    /// A big one goes as a frame that the full shader cuts and a middle for a cheap one. A hollow one has no middle.
    void addShape(Piece piece, bool hollow);

    /// Outlines a picture by laying dark copies of it all around.
    void addContour(Piece piece, float width, Colour colour);

    void paintLabel(const Label& label);
    /// How a letter is cut from its field, in fractions of its size: grown by `growth`, the outermost `outline` of
    /// that in `outlineColour`, which is final.
    struct LetterCut {
        float growth = 0;
        float outline = 0;
        Colour outlineColour;
    };
    /// `colour` is final.
    void addLetter(std::uint32_t glyph, Vec2 pen, float size, const LetterCut& cut, Colour colour);
    /// What a letter so grown may cover of its field.
    Rect letterReach(const Rect& field, float size, float growth) const;

    void paintStamps(const Stamps& stamps);

    /// What the groups above make of a colour.
    Colour finish(Colour colour) const;
    bool mayShow(const Rect& rect) const;
    void add(const Piece& piece, const Rect& part, Shader shader = Shader::Full);
    Batch& batchFor(const Piece& piece, Shader shader);

    Drawing& drawing_;
    Atlas& atlas_;

    // Of the box that is being painted.
    Surface surface_;
    Inherited state_;
    Mat4 matrix_;
    /// Real pixels for one of its units.
    float pixels_ = 1;
};

}  // namespace engine::ui
