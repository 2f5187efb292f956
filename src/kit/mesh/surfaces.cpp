/*
 * Builds the triangle meshes of the basic shapes. Round ones describe a profile of knots and hand
 * it to revolve(), while box, tube, disc and the walls of an extrusion lay their own grid through
 * addSheet(); fill() closes the faces of an extrusion. Cut turns the tolerance into numbers of
 * sides and steps. Triangles get their winding from the vertex normals in addTriangle(), so a new
 * shape may list its vertices in either direction but must give them normals that face outwards.
 */
#include "kit/mesh/surfaces.h"

namespace funfair::kit::surfaces {
namespace {

// The lower limit in sidesFor(), so mostSides must not be less than this.
constexpr int kFewestSides = 4;
/// For a tube too thin to show its shape.
constexpr int kWireSides = 3;
constexpr int kMostFlatSides = 8;
/// The cosine of the sharpest corner that is still shaded as a curve.
constexpr float kCrease = 0.7f;

/// A point of a profile or an outline, with the way its surface faces.
struct Knot {
    // In a profile, x is the distance from the axis and y the height.
    Vec2 point;
    // Two knots may share a point and differ only here, which makes a hard edge.
    Vec2 normal;
};

Vec2 onCircle(float degrees) {
    return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
}

// Positive when b points anticlockwise of a.
float cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

/// Winds the triangle to face the way its normals do, and drops one without area.
void addTriangle(MeshData& mesh, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    const auto& v = mesh.vertices;
    const Vec3 face = glm::cross(v[b].position - v[a].position, v[c].position - v[a].position);
    const float longest = std::max(maths::squaredLength(v[b].position - v[a].position),
                                   maths::squaredLength(v[c].position - v[a].position));
    // Both sides are in units of area, so the test does not depend on size: with edges of length
    // 1, a sliver less than 0.00001 high is dropped. This also removes the empty halves of quads
    // at poles and at doubled knots.
    if (glm::length(face) <= longest * 1e-5f) return;
    if (glm::dot(face, v[a].normal + v[b].normal + v[c].normal) < 0) std::swap(b, c);
    mesh.indices.insert(mesh.indices.end(), {a, b, c});
}

/// A sheet of quads between the vertices that `vertexAt(row, column)` gives. A closed one joins its last column to its
/// first.
template <class F>
void addSheet(MeshData& mesh, int rows, int columns, bool closed, F vertexAt) {
    // The mesh may already hold vertices, so indices are counted from here.
    const int first = static_cast<int>(mesh.vertices.size());
    for (int i = 0; i < rows * columns; ++i) mesh.vertices.push_back(vertexAt(i / columns, i % columns));
    for (int row = 0; row + 1 < rows; ++row) {
        // With 4 columns, a closed sheet has 4 quads to a row and an open one 3.
        for (int column = 0; column + !closed < columns; ++column) {
            const int a = first + row * columns + column;
            const int b = first + row * columns + (column + 1) % columns;
            addTriangle(mesh, a, b, b + columns);
            addTriangle(mesh, a, b + columns, a + columns);
        }
    }
}

/// Gives each point the normal to the right of the line, and a sharp corner two knots.
std::vector<Knot> knotsOf(std::span<const Vec2> points, bool closed) {
    const int count = static_cast<int>(points.size());
    const auto normalAfter = [&](int i) {
        // An open line reuses its end segments, so its end points get one knot each. It needs at
        // least two points.
        i = closed ? (i + count) % count : std::clamp(i, 0, count - 2);
        const Vec2 along = maths::normalised(points[(i + 1) % count] - points[i]);
        // A line going up, (0, 1), faces (1, 0), away from the axis. Profiles therefore run from
        // bottom to top, and outlines anticlockwise.
        return Vec2(along.y, -along.x);
    };
    std::vector<Knot> knots;
    for (int i = 0; i < count; ++i) {
        const Vec2 before = normalAfter(i - 1);
        const Vec2 after = normalAfter(i);
        // The limit is a turn of about 45.6 degrees: the 45 degree corners of an octagon are
        // smoothed, while the corners of a square stay sharp.
        if (glm::dot(before, after) > kCrease) {
            knots.push_back({points[i], maths::normalised(before + after)});
        } else {
            knots.insert(knots.end(), {{points[i], before}, {points[i], after}});
        }
    }
    return knots;
}

/// A smooth curve through the points, with as many more between them as its bends need.
template <class Point>
std::vector<Point> curveThrough(const Cut& cut, std::span<const Point> points) {
    const int last = static_cast<int>(points.size()) - 1;
    // Half the way from the previous point to the next; at either end, the whole of the only
    // segment.
    const auto slope = [&](int i) {
        return (points[std::min(i + 1, last)] - points[std::max(i - 1, 0)]) * (i == 0 || i == last ? 1.0f : 0.5f);
    };
    std::vector<Point> curve;
    for (int i = 0; i < last; ++i) {
        const Point chord = points[i + 1] - points[i];
        // How far the slopes at the two ends differ from the straight chord. Blending them by t *
        // (1 - t) gives a cubic that leaves and arrives at exactly those slopes, so neighbouring
        // pieces join without a kink.
        const Point out = slope(i) - chord;
        const Point in = chord - slope(i + 1);
        // At t = 0.5 the curve is (out + in) / 8 away from the chord, so this is the most it can
        // be there. Cutting a piece into n steps divides the error by about n squared, hence the
        // root below: a bulge of 0.09 at a tolerance of 0.01 takes 3 steps.
        const float bulge = (glm::length(out) + glm::length(in)) / 8;
        const int steps = std::clamp(static_cast<int>(std::sqrt(bulge / cut.tolerance) + 0.7f), 1, 8);
        // Stops short of t = 1, which is the first point of the next piece; the very last point is
        // added after the loop.
        for (int step = 0; step < steps; ++step) {
            const float t = static_cast<float>(step) / steps;
            curve.push_back(points[i] + chord * t + glm::mix(out, in, t) * (t * (1 - t)));
        }
    }
    curve.push_back(points.back());
    return curve;
}

/// Sweeps a profile of (radius, height) about y. A part sweep is centred on +z.
MeshData revolve(const Cut& cut, const std::vector<Knot>& profile, float radius) {
    const bool flat = cut.sides > 0 && cut.sides <= kMostFlatSides;
    const int wanted = cut.sides > 0 ? cut.sides : cut.stepsFor(radius, cut.sweepDegrees);
    // Panels share no vertices, so each can have its own colour, or its own normal when the sides
    // are flat. Flat shading makes every side a panel.
    const int panels = std::max(flat ? wanted : cut.stripes, 1);
    // Rounded so that all panels are alike: 20 wanted sides in 6 panels become 3 steps each, 18 in
    // all.
    const int steps = std::max((wanted + panels / 2) / panels, 1);
    // Anything but a single full turn needs a last column of its own, hence the extra one below.
    const bool closed = panels == 1 && cut.sweepDegrees >= 360;
    const float stepDegrees = cut.sweepDegrees / (panels * steps);

    MeshData mesh;
    for (int panel = 0; panel < panels; ++panel) {
        const float start = panel * steps * stepDegrees - cut.sweepDegrees / 2;
        const Colour colour = cut.stripes > 0 && panel % 2 ? cut.stripeColour : cut.colour;
        addSheet(mesh, static_cast<int>(profile.size()), steps + !closed, closed, [&](int row, int column) {
            const auto& [point, normal] = profile[row];
            const Vec3 out = maths::yawDirection(start + column * stepDegrees);
            // A flat panel is one step wide, and all of it faces the way its middle does.
            const Vec3 facing = flat ? maths::yawDirection(start + stepDegrees / 2) : out;
            return Vertex{out * point.x + axis::up * point.y, facing * normal.x + axis::up * normal.y, colour};
        });
    }
    return mesh;
}

void addArc(std::vector<Knot>& profile, const Cut& cut, Vec2 centre, float radius, float from, float to) {
    const int steps = cut.stepsFor(radius, to - from);
    // Both ends are included, so there is one more knot than there are steps.
    for (int step = 0; step <= steps; ++step) {
        const Vec2 normal = onCircle(from + (to - from) * step / steps);
        profile.push_back({centre + normal * radius, normal});
    }
}

/// Fills an anticlockwise outline whose vertices are the mesh's last, by cutting off one corner after another.
void fill(MeshData& mesh, const Outline& outline) {
    const std::size_t first = mesh.vertices.size() - outline.size();
    std::vector<std::uint32_t> left(outline.size());
    for (std::uint32_t i = 0; i < left.size(); ++i) left[i] = i;
    // Ends when fewer than three corners are left, or when a whole round finds none to cut, which
    // keeps an outline that crosses itself from looping for ever.
    for (std::size_t i = 0, misses = 0; left.size() >= 3 && misses < left.size(); i %= left.size()) {
        const std::uint32_t corner[] = {left[(i + left.size() - 1) % left.size()], left[i],
                                        left[(i + 1) % left.size()]};
        const Vec2 a = outline[corner[0]], b = outline[corner[1]], c = outline[corner[2]];
        const auto isInside = [&](std::uint32_t other) {
            const Vec2 p = outline[other];
            // Points that coincide with a corner do not count as inside, so doubled points do not
            // block a cut.
            return p != a && p != b && p != c && cross(b - a, p - a) >= 0 && cross(c - b, p - b) >= 0 &&
                   cross(a - c, p - c) >= 0;
        };
        // Skips a corner that bends inwards or whose triangle holds another remaining point. A
        // corner on a straight line passes: it is removed, and addTriangle() drops its empty
        // triangle.
        if (cross(b - a, c - b) < 0 || std::ranges::any_of(left, isInside)) {
            ++i;
            ++misses;
            continue;
        }
        addTriangle(mesh, first + corner[0], first + corner[1], first + corner[2]);
        // The next corner moves into place i, so i stays as it is. Misses start afresh because the
        // cut may have freed corners that failed before.
        left.erase(left.begin() + i);
        misses = 0;
    }
}

}  // namespace

int Cut::sidesFor(float radius) const {
    // A chord over 1/n of a circle strays from it by about radius * pi² / (2 * n²); this solves
    // that for n. A radius of 1 at a tolerance of 0.0125 gives 19.9, so 20 sides.
    const float sides = maths::kPi * std::sqrt(std::max(radius, 0.0f) / (2 * tolerance));
    return std::clamp(static_cast<int>(sides + 0.7f), kFewestSides, mostSides);
}

int Cut::stepsFor(float radius, float degrees) const {
    // With 20 sides to the circle, 90 degrees take 5 steps and 45 degrees take 3.
    return std::max(static_cast<int>(sidesFor(radius) * degrees / 360 + 0.6f), 1);
}

MeshData box(const Cut& cut, Vec3 size, float rounding) {
    const Vec3 half = size / 2.0f;
    // More than half the shortest side would turn the inner box inside out.
    rounding = std::min({rounding, half.x, half.y, half.z});
    MeshData mesh;
    if (rounding < 2 * cut.tolerance) {
        for (int face = 0; face < 6; ++face) {
            addSheet(mesh, 2, 2, false, [&](int row, int column) {
                Vec3 normal(0), corner(0);
                // Faces 0 to 2 look along +x, +y and +z, and 3 to 5 the opposite ways. Each has
                // its own four vertices, which keeps the edges hard.
                corner[face % 3] = normal[face % 3] = face < 3 ? 1 : -1;
                corner[(face + 1) % 3] = 2 * row - 1;
                corner[(face + 2) % 3] = 2 * column - 1;
                return Vertex{corner * half, normal, cut.colour};
            });
        }
        return mesh;
    }

    // A ball cut into eighths, which are pulled apart to the corners.
    const int steps = std::min(cut.stepsFor(rounding, 90), 5);
    const int each = steps + 1;
    addSheet(mesh, 2 * each, 4 * each, true, [&](int row, int column) {
        const int quarter = column / each;
        // The equator comes twice, once for each half, and the quads between the two rows form the
        // upright walls. With 2 steps the rows tilt by -90, -45, 0, 0, 45 and 90 degrees. Columns
        // double in the same way at each quarter.
        const Vec2 tilt = onCircle(90.0f * (row - row / each) / steps - 90);
        const Vec3 normal = maths::yawDirection(90.0f * (column - quarter) / steps) * tilt.x + axis::up * tilt.y;
        const Vec3 corner(quarter < 2 ? 1 : -1, row < each ? -1 : 1, quarter % 3 == 0 ? 1 : -1);
        return Vertex{corner * (half - rounding) + normal * rounding, normal, cut.colour};
    });
    // The first and last rows shrink to the four corners of the bottom and top faces, which the
    // sheet leaves open. The indices count from 0, as the mesh held nothing before the sheet.
    for (int pole : {0, (2 * each - 1) * 4 * each}) {
        addTriangle(mesh, pole, pole + each, pole + 2 * each);
        addTriangle(mesh, pole, pole + 2 * each, pole + 3 * each);
    }
    return mesh;
}

MeshData ovoid(const Cut& cut, const Ovoid& form, float bottom, float top) {
    const Ovoid unit{.taper = form.taper};
    // The heights are sines of latitude, so 0 to 1 is the upper half. Outside -1 to 1 there is no
    // angle.
    const float from = glm::degrees(std::asin(bottom));
    const float to = glm::degrees(std::asin(top));
    const float width = std::max(form.radii.x, form.radii.z);
    const int steps = cut.stepsFor(std::max(form.radii.y, (width + form.radii.y) / 2), to - from);
    std::vector<Knot> profile;
    for (int step = 0; step <= steps; ++step) {
        const Vec3 direction(onCircle(from + (to - from) * step / steps), 0);
        profile.push_back({Vec2(unit.pointAt(direction)), Vec2(unit.normalAt(direction))});
    }
    MeshData mesh;
    // The profile has unit size and is stretched only here, so revolve() is told the real width to
    // choose its sides by.
    mesh.append(revolve(cut, profile, width), maths::compose(form.centre, Quat(), form.radii));
    return mesh;
}

MeshData frustum(const Cut& cut, float bottomRadius, float topRadius, float height, float rounding) {
    const float widest = std::max(bottomRadius, topRadius);
    rounding = std::min({rounding, height / 2, widest / 2});
    if (rounding < 2 * cut.tolerance) rounding = 0;
    // How far the side's normal tips up from level: 0 for a cylinder, 45 for a cone as high as its
    // radius.
    const float lean = glm::degrees(std::atan2(bottomRadius - topRadius, height));
    // How far in from each corner the centre of its rounding lies, so that the arc touches both
    // the side and the flat. For a lean of 45 and a rounding of 0.1 that is 0.24 at the sharper
    // bottom corner and 0.04 at the top.
    const float inset = rounding / std::tan(glm::radians(90 - lean) / 2);
    const float topInset = rounding * std::tan(glm::radians(90 - lean) / 2);

    std::vector<Knot> profile{{{0, 0}, {0, -1}}};
    const auto addEdge = [&](Vec2 centre, float from, float to) {
        if (rounding > 0) return addArc(profile, cut, centre, rounding, from, to);
        // Without rounding, the edge is one point with two normals.
        profile.insert(profile.end(), {{centre, onCircle(from)}, {centre, onCircle(to)}});
    };
    addEdge({std::max(bottomRadius - inset, 0.0f), rounding}, -90, lean);
    addEdge({std::max(topRadius - topInset, 0.0f), height - rounding}, lean, 90);
    profile.push_back({{0, height}, {0, 1}});
    return revolve(cut, profile, widest);
}

MeshData torus(const Cut& cut, float radius, float thickness) {
    std::vector<Knot> profile;
    // The arc begins and ends at the same point, which closes the ring without a closed sheet.
    addArc(profile, cut, {radius, 0}, thickness, -180, 180);
    return revolve(cut, profile, radius + thickness);
}

MeshData lathe(const Cut& cut, std::span<const Vec2> profile, bool curved) {
    std::vector<Knot> knots = curved ? knotsOf(curveThrough(cut, profile), false) : knotsOf(profile, false);
    for (Knot* end : {&knots.front(), &knots.back()}) {
        // Where a curve meets the axis, all columns share one point, so a normal straight up or
        // down keeps the tip smooth.
        if (curved && end->point.x == 0) end->normal = {0, end->normal.y < 0 ? -1 : 1};
    }
    return revolve(cut, knots, std::ranges::max(profile, {}, [](Vec2 point) { return point.x; }).x);
}

MeshData tube(const Cut& cut, std::span<const Vec3> path, std::span<const float> radii) {
    // The radius rides along as a fourth coordinate, so that it swells as smoothly as the path bends.
    std::vector<Vec4> points;
    for (std::size_t i = 0; i < path.size(); ++i) {
        // Spreads the radii evenly over the path: with 5 points and 3 radii, the second point lies
        // halfway between the first two radii. The path needs at least two points.
        const float along = static_cast<float>(i) * (radii.size() - 1) / (path.size() - 1);
        const auto low = static_cast<std::size_t>(along);
        points.emplace_back(path[i], glm::mix(radii[low], radii[std::min(low + 1, radii.size() - 1)], along - low));
    }
    const std::vector<Vec4> curve = curveThrough<Vec4>(cut, points);

    struct Ring {
        Vec4 ball;
        Quat frame;
        /// Degrees from the ball's equator towards the far end.
        float latitude;
    };
    std::vector<Ring> rings;
    Quat frame;
    for (std::size_t i = 0, last = curve.size() - 1; i <= last; ++i) {
        const Vec4 run = curve[std::min(i + 1, last)] - curve[i - (i > 0)];
        // Turns the previous frame only as far as the new direction asks, so the columns do not
        // twist along the tube.
        frame = maths::fromToRotation(frame * axis::up, Vec3(run)) * frame;
        // The latitude at which the normal is square to the tube's side: 0 at constant thickness,
        // towards the far end where it narrows.
        const float touch = glm::degrees(std::atan2(-run.w, glm::length(Vec3(run))));
        // The first and last points sweep on to a pole, which gives the tube round ends; points
        // between them get a single ring.
        const float from = i == 0 ? -90 : touch;
        const float to = i == last ? 90 : touch;
        const int steps = from == to ? 0 : cut.stepsFor(curve[i].w, to - from);
        for (int step = 0; step <= steps; ++step) {
            rings.push_back({curve[i], frame, glm::mix(from, to, static_cast<float>(step) / std::max(steps, 1))});
        }
    }

    MeshData mesh;
    const float thickest = std::ranges::max(radii);
    const int sides = cut.sides > 0 ? cut.sides : thickest < cut.tolerance ? kWireSides : cut.sidesFor(thickest);
    addSheet(mesh, static_cast<int>(rings.size()), sides, true, [&](int row, int column) {
        const Ring& ring = rings[row];
        // The cosine of 90 degrees is not exactly 0 in floats; this makes the vertices at a pole
        // coincide.
        const Vec2 tilt = std::abs(ring.latitude) == 90 ? Vec2(0, ring.latitude / 90) : onCircle(ring.latitude);
        const Vec3 normal = ring.frame * (maths::yawDirection(360.0f * column / sides) * tilt.x + axis::up * tilt.y);
        // The smooth curve can dip below the radii it was given, even under 0.
        return Vertex{Vec3(ring.ball) + normal * std::max(ring.ball.w, 0.0f), normal, cut.colour};
    });
    return mesh;
}

MeshData extrusion(const Cut& cut, Outline outline, float depth, float bevel) {
    const std::size_t count = outline.size();
    float area = 0;
    // Adds up to twice the area, negative for a clockwise outline. knotsOf() and fill() both need
    // it anticlockwise.
    for (std::size_t i = 0; i < count; ++i) area += cross(outline[i], outline[(i + 1) % count]);
    if (area < 0) std::ranges::reverse(outline);
    bevel = bevel < cut.tolerance ? 0 : std::min(bevel, depth / 2);

    Outline face;
    for (std::size_t i = 0; i < count; ++i) {
        const Vec2 before = maths::normalised(outline[i] - outline[(i + count - 1) % count]);
        const Vec2 after = maths::normalised(outline[(i + 1) % count] - outline[i]);
        // Moves both edges at a corner inwards by the same distance: a right angle gives (1, 1), a
        // straight run a length of 1. The lower limit of 0.25 keeps sharp spikes from shooting far
        // inwards.
        const Vec2 mitre = (before + after) / std::max(1 + glm::dot(before, after), 0.25f);
        face.push_back(outline[i] + Vec2(-mitre.y, mitre.x) * bevel);
    }

    MeshData mesh;
    const std::vector<Knot> knots = knotsOf(outline, true);
    const int rows = bevel > 0 ? 4 : 2;
    if (depth > 0) {
        addSheet(mesh, rows, static_cast<int>(knots.size()), true, [&](int row, int column) {
            const Knot& knot = knots[column];
            const float side = row < rows / 2 ? -1 : 1;
            // The outer rows lie on the rim of the faces and take their normal, so the bevel
            // shades smoothly from face to wall.
            if (bevel > 0 && (row == 0 || row == rows - 1)) {
                // Corners have two knots, so a knot's index is not its outline index. The exact
                // comparison works because knots copy their points unchanged.
                const Vec2 inner = face[std::ranges::find(outline, knot.point) - outline.begin()];
                return Vertex{Vec3(inner, side * depth / 2), axis::forward * side, cut.colour};
            }
            return Vertex{Vec3(knot.point, side * (depth / 2 - bevel)), Vec3(knot.normal, 0), cut.colour};
        });
    }
    for (float side : {-1.0f, 1.0f}) {
        // fill() expects these vertices to be the last in the mesh.
        for (Vec2 point : face)
            mesh.vertices.push_back({Vec3(point, side * depth / 2), axis::forward * side, cut.colour});
        fill(mesh, face);
    }
    return mesh;
}

MeshData disc(const Cut& cut, Vec2 radii, Colour rim) {
    const float radius = std::max(radii.x, radii.y);
    // A chord of this length strays from the bend by about 0.6 of the tolerance. A bend radius of
    // 1 and a tolerance of 0.01 give 0.22, so a disc of radius 0.5 gets 3 rings.
    const float longestEdge = cut.bendRadius > 0 ? 2.2f * std::sqrt(cut.bendRadius * cut.tolerance) : radius;
    const int rings = static_cast<int>(std::ceil(radius / longestEdge));
    // A patch is all outline and costs little, so it gets more sides than a solid of its size.
    const int sides = cut.sides > 0 ? cut.sides : cut.sidesFor(radius) * 3 / 2;
    MeshData mesh;
    addSheet(mesh, rings + 1, sides, true, [&](int ring, int side) {
        const float out = static_cast<float>(ring) / rings;
        // Starting at 90 degrees puts the first corner at the top, so three sides make an upright
        // triangle.
        return Vertex{Vec3(onCircle(90 + 360.0f * side / sides) * radii * out, 0), axis::forward,
                      cut.colour.mixed(rim, out * out)};
    });
    return mesh;
}

}  // namespace funfair::kit::surfaces
