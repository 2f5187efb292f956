/*
 * Makes level floors: a mesh of flat coloured pieces, and a collider if asked for. floor() adds
 * the renderer with a lazy mesh, and only when that mesh is wanted does a Paver lay the chosen
 * pattern and, for a platform, its sides. The pattern methods divide the surface into cells, rings
 * or wedges, and all of them end in polygon(), which appends to one shared mesh. The collider is
 * made separately from the same size, without the pattern.
 */
#include "kit/places/floor.h"

#include "engine/physics/collider.h"
#include "kit/places/parts.h"

namespace funfair::kit {
namespace {

// The collider takes every second corner, so this has to stay even for its rim to be regular.
constexpr int kRoundSides = 48;
// Even, so that the two colours still alternate where the last wedge meets the first. The round
// edge's corner count should be a multiple of it, or wedges would differ in width.
constexpr int kRays = 16;
/// How far a pattern lies above its ground.
constexpr float kInlay = 0.006f;
// Well above kInlay, so a rug also clears the raised pieces of the floor beneath it.
constexpr float kRugHeight = 0.03f;
/// A solid floor is at least this deep, so that nothing fast falls through it.
constexpr float kLeastSolidDepth = 1;

/// Lays a floor's pattern as flat pieces of colour, which a software driver fills much faster than a texture.
class Paver {
public:
    explicit Paver(const FloorOptions& options)
        : options_(options),
          half_(options.size / 2.0f),
          first_(options.colour),
          second_(options.second.value_or(deeper(options.colour))) {}

    // Moves the finished mesh out, so a Paver can lay only once.
    MeshData lay() {
        const bool radial = options_.pattern == Pattern::Plain || options_.pattern == Pattern::Rays;
        // Plain and Rays follow a round edge by themselves. Patterns made of cells would fill the
        // corners outside the ellipse, so a round floor swaps them for Rings.
        switch (options_.round && !radial ? Pattern::Rings : options_.pattern) {
            case Pattern::Plain: polygon(edge(half_), first_); break;
            // A single column leaves only the row to alternate the colours. A size of 10 with
            // cells of 2 gives five bands.
            case Pattern::Stripes: checks({1, count(options_.cell).y}); break;
            case Pattern::Checks: checks(count(options_.cell)); break;
            case Pattern::Tiles: tiles(); break;
            case Pattern::Planks: planks(); break;
            case Pattern::Cobbles: cobbles(); break;
            case Pattern::Dots: dots(); break;
            case Pattern::Rings: rings(); break;
            case Pattern::Rays: rays(); break;
        }
        if (options_.thickness > 0) sides();
        return std::move(mesh_);
    }

private:
    /// The same hue, richer.
    static Colour deeper(Colour colour) { return colour.mixed(colour * colour, 0.32f).darker(0.02f); }

    // Whole cells that fill the size exactly, so the cell width is only approximate: 10 over 3
    // gives three cells of 3.33. It is never less than one, however large the cell.
    glm::ivec2 count(float cell) const { return glm::max(glm::ivec2(glm::round(options_.size / cell)), 1); }
    Colour anyShade() { return first_.mixed(second_, random_.value()); }

    /// The corners are convex and run clockwise from above.
    void polygon(const std::vector<Vec2>& corners, Colour colour, float height = 0) {
        // All pieces share one vertex list, so indices count from where this one starts. Corners
        // aren't shared between pieces, which keeps each piece a flat colour.
        const auto start = static_cast<std::uint32_t>(mesh_.vertices.size());
        for (Vec2 corner : corners) mesh_.vertices.push_back({{corner.x, height, corner.y}, axis::up, colour});
        // A fan from the first corner: four corners give the triangles 0 1 2 and 0 2 3. This is
        // why the shape has to be convex.
        for (std::uint32_t i = 2; i < corners.size(); ++i) {
            mesh_.indices.insert(mesh_.indices.end(), {start, start + i - 1, start + i});
        }
    }

    void rectangle(Vec2 low, Vec2 high, Colour colour, float height = 0) {
        // Cut to the floor, so callers may let joints and boards overhang its edge. What lies
        // wholly outside is dropped.
        const Rect cut = Rect{low, high}.intersection({-half_, half_});
        if (cut.isEmpty()) return;
        polygon({cut.min, {cut.min.x, cut.max.y}, cut.max, {cut.max.x, cut.min.y}}, colour, height);
    }

    static std::vector<Vec2> ellipse(Vec2 centre, Vec2 radii, int sides) {
        std::vector<Vec2> points;
        for (int i = 0; i < sides; ++i) {
            const Vec3 out = maths::yawDirection(360.0f * i / sides);
            points.push_back(centre + Vec2(out.x, out.z) * radii);
        }
        return points;
    }

    std::vector<Vec2> edge(Vec2 half) const {
        // The corner count doesn't depend on the size passed in. rings() and sides() rely on this
        // when they pair corners of two edges by index.
        if (options_.round) return ellipse({}, half, kRoundSides);
        return {-half, {-half.x, half.y}, half, {half.x, -half.y}};
    }

    template <class F>
    void forEachCell(glm::ivec2 cells, F visit) {
        const Vec2 each = options_.size / Vec2(cells);
        for (int row = 0; row < cells.y; ++row) {
            for (int column = 0; column < cells.x; ++column) {
                const Vec2 low = Vec2(column, row) * each - half_;
                // The far corner is worked out just as the next cell works out its near one, not
                // as low plus the cell size. Both get the same number, so no hairline gap opens
                // between them.
                visit(glm::ivec2(column, row), Rect{low, Vec2(column + 1, row + 1) * each - half_});
            }
        }
    }

    void checks(glm::ivec2 cells) {
        forEachCell(cells, [&](glm::ivec2 cell, Rect area) {
            rectangle(area.min, area.max, (cell.x + cell.y) % 2 ? second_ : first_);
        });
    }

    void tiles() {
        constexpr float kJoint = 0.035f;
        const glm::ivec2 cells = count(options_.cell);
        forEachCell(cells, [&](glm::ivec2 cell, Rect area) {
            // A random shade pulled 0.6 of the way to the tile's check colour, so the chequering
            // still shows through the variation.
            rectangle(area.min, area.max, anyShade().mixed((cell.x + cell.y) % 2 ? second_ : first_, 0.6f));
            const Colour joint = first_.lighter(0.45f);
            // Joints are full-length strips, so the first row lays those between columns and the
            // first column those between rows; otherwise they would be stacked once per cell.
            // kJoint is half a strip's width, and the outermost strips are cut in half by the
            // edge.
            if (cell.y == 0) rectangle({area.min.x - kJoint, -half_.y}, {area.min.x + kJoint, half_.y}, joint, kInlay);
            if (cell.x == 0) rectangle({-half_.x, area.min.y - kJoint}, {half_.x, area.min.y + kJoint}, joint, kInlay);
        });
    }

    void planks() {
        constexpr float kSeam = 0.025f;
        const float length = options_.cell * 3;
        const Colour seam = parts::shade(second_, 0.1f);
        forEachCell({count(options_.cell / 2).x, 1}, [&](glm::ivec2 cell, Rect area) {
            // Starts each column of boards before the edge by 0, 0.4, 0.8, 0.2 or 0.6 of a length,
            // so the ends don't line up. With cells of 2, boards are 6 long and the second column
            // starts 2.4 early.
            for (float z = -half_.y - length * (cell.x * 2 % 5) / 5; z < half_.y; z += length) {
                rectangle({area.min.x, z}, {area.max.x, z + length}, anyShade());
                rectangle({area.min.x, z - kSeam}, {area.max.x, z + kSeam}, seam, kInlay);
            }
            rectangle({area.min.x - kSeam, -half_.y}, {area.min.x + kSeam, half_.y}, seam, kInlay);
        });
    }

    /// Visits cells whose every other row is shifted by half a cell.
    template <class F>
    void forEachStaggered(F visit) {
        const glm::ivec2 cells = count(options_.cell);
        forEachCell(cells, [&](glm::ivec2 cell, Rect area) {
            // Moved by half a cell, the last one in a shifted row would hang over the edge, so
            // rows of five alternate with rows of four.
            if (cell.y % 2 && cell.x + 1 == cells.x) return;
            visit(area.centre() + Vec2(cell.y % 2 * area.size().x / 2, 0), area.size() / 2.0f);
        });
    }

    void cobbles() {
        polygon(edge(half_), second_);
        forEachStaggered([&](Vec2 centre, Vec2 half) {
            // Less than the half cell, so the ground laid first shows between the stones.
            const Vec2 out = half * random_.range(0.86f, 0.94f);
            const Vec2 in = out * 0.68f;
            std::vector<Vec2> stone{{in.x, out.y},   {out.x, in.y},   {out.x, -in.y}, {in.x, -out.y},
                                    {-in.x, -out.y}, {-out.x, -in.y}, {-out.x, in.y}, {-in.x, out.y}};
            for (Vec2& corner : stone) corner += centre;
            polygon(stone, first_.lighter(random_.range(0, 0.22f)), kInlay);
        });
    }

    void dots() {
        polygon(edge(half_), first_);
        forEachStaggered([&](Vec2 centre, Vec2 half) { polygon(ellipse(centre, half * 0.42f, 12), second_, kInlay); });
    }

    void rings() {
        // A half size of 5 with cells of 2 rounds to three bands. The shorter axis decides, so the
        // inner edges can't turn inside out on a long floor.
        const int bands = std::max(maths::roundHalfAway(std::min(half_.x, half_.y) / options_.cell), 1);
        // The extra half leaves room for a middle piece: 5 / 3.5 makes bands of 1.43, and 0.71
        // remains from the centre to the innermost edge.
        const float width = std::min(half_.x, half_.y) / (bands + 0.5f);
        for (int band = 0; band < bands; ++band) {
            const auto outer = edge(half_ - width * band);
            const auto inner = edge(half_ - width * (band + 1));
            for (std::size_t i = 0; i < outer.size(); ++i) {
                const std::size_t next = (i + 1) % outer.size();
                polygon({outer[i], outer[next], inner[next], inner[i]}, band % 2 ? second_ : first_);
            }
        }
        polygon(edge(half_ - width * bands), bands % 2 ? second_ : first_);
    }

    void rays() {
        const auto corners = edge(half_);
        // A rectangle's four edges are cut into four pieces each. A round edge already has more
        // corners than there are rays, so each of its edges stays whole.
        const int pieces = std::max(kRays / static_cast<int>(corners.size()), 1);
        const int total = pieces * static_cast<int>(corners.size());
        for (int i = 0; i < total; ++i) {
            const Vec2 from = corners[i / pieces];
            const Vec2 step = (corners[(i / pieces + 1) % corners.size()] - from) / static_cast<float>(pieces);
            const Vec2 start = from + step * static_cast<float>(i % pieces);
            // Integer division gathers pieces into wedges: on a rectangle each of the 16 is its
            // own wedge, on a round floor three of the 48 make one.
            polygon({{0, 0}, start, start + step}, i * kRays / total % 2 ? second_ : first_);
        }
    }

    /// A pale, bevelled lip and a darker wall below it.
    void sides() {
        // A third of the thickness, but at most 0.12: a platform 0.3 thick gets a lip of 0.1.
        const float lip = std::min(options_.thickness / 3, 0.12f);
        const auto top = edge(half_);
        // The lip slopes outwards, so the wall stands that much beyond the given size.
        const auto wide = edge(half_ + lip);
        const Colour wall = parts::shade(second_, 0.1f);
        for (std::size_t i = 0; i < top.size(); ++i) {
            const std::size_t next = (i + 1) % top.size();
            const Vec2 along = maths::normalised(top[next] - top[i]);
            // Points outwards only because the edge runs clockwise from above: along the -x side
            // it runs towards +z, which gives -x here.
            const Vec3 out(-along.y, 0, along.x);
            // Each side has its own vertices, so its normal isn't blended with its neighbour's.
            const auto start = static_cast<std::uint32_t>(mesh_.vertices.size());
            for (std::size_t corner : {i, next}) {
                const Vec3 rim(wide[corner].x, 0, wide[corner].y);
                mesh_.vertices.insert(mesh_.vertices.end(),
                                      {{{top[corner].x, 0, top[corner].y}, axis::up, first_.lighter(0.5f)},
                                       {rim + axis::down * lip, out, second_},
                                       {rim + axis::down * options_.thickness, out, wall}});
            }
            // Vertices 0 to 2 are the top, lip and foot at one corner, 3 to 5 the same at the
            // next. The first two triangles make the lip, the last two the wall.
            for (std::uint32_t index : {0, 1, 4, 0, 4, 3, 1, 2, 5, 1, 5, 4}) mesh_.indices.push_back(start + index);
        }
    }

    const FloorOptions& options_;
    Vec2 half_;
    Colour first_;
    Colour second_;
    RandomStream random_;
    MeshData mesh_;
};

}  // namespace

Object& floor(Object& parent, const FloorOptions& options) {
    Object& object = parent.addChild("Floor", {.at = options.at});
    if (options.layer) object.setLayer(*options.layer);
    const Vec3 half(options.size.x / 2, 0, options.size.y / 2);
    // Reaches up by kInlay to take in the raised pieces.
    const Bounds box{-half + axis::down * options.thickness, half + axis::up * kInlay};
    // The options are copied into the function because the mesh is built later, when the caller's
    // may be gone. The Paver's reference is to that copy.
    object.add<MeshRenderer>({.mesh = Mesh::lazy(box, [options](Detail) { return Paver(options).lay(); }),
                              .castsShadow = options.thickness > 0});
    if (!options.solid) return object;

    const float depth = options.thickness > 0 ? options.thickness : kLeastSolidDepth;
    // Half the depth down, so the collider's top is level with the surface at y = 0.
    const Vec3 centre = axis::down * (depth / 2);
    if (!options.round) {
        object.add<BoxCollider>({.size = {options.size.x, depth, options.size.y}, .centre = centre});
        return object;
    }
    // The hull of 24 points around the top and 24 below. They fall on corners of the drawn edge,
    // so the collider never reaches beyond it.
    std::vector<Vec3> corners;
    for (int i = 0; i < kRoundSides; i += 2) {
        const Vec3 rim = maths::yawDirection(360.0f * i / kRoundSides) * half;
        corners.insert(corners.end(), {rim, rim + axis::down * depth});
    }
    object.add<MeshCollider>({.mesh = CollisionMesh::hull(corners)});
    return object;
}

Object& rug(Object& parent, Vec3 at, Vec2 size, Colour colour, bool round) {
    // A cell of an eighth of the shorter side always gives four bands, whatever the rug's size.
    return floor(parent, {.at = at + axis::up * kRugHeight,
                          .size = size,
                          .pattern = Pattern::Rings,
                          .colour = colour,
                          .second = colour.mixed(palette::cream, 0.55f),
                          .cell = std::min(size.x, size.y) / 8,
                          .round = round});
}

}  // namespace funfair::kit
