/*
 * Records shapes as a box, a colour and a function that makes their surface, and builds triangles
 * from them when a detail of the mesh is wanted. The shape methods work out a box that holds the
 * surface and pass both to `add`, while `group` nests a whole inner model. `finish` hands the list
 * to a lazy mesh, and `model` keeps such meshes by name in a service of the world, which sweeps
 * out the unused ones.
 */
#include "kit/mesh/model.h"

#include <map>
#include <optional>

#include "engine/core/time.h"
#include "engine/scene/world.h"
#include "kit/mesh/surfaces.h"

namespace funfair::kit {
namespace {

using surfaces::Cut;

/// By Detail: shapes smaller than this are left out.
constexpr std::array<float, kDetailCount> kSmallest{0, 0.03f, 0.1f, 0.17f, 0.33f, 0.3f};
/// How far a smooth curve may swing outside its points, as a share of their extent.
constexpr float kCurveSlack = 0.08f;

/// The world's models by name. One that only this has held for two seconds, such as a prop that painted a cover and
/// was dropped with its scene, is forgotten with its shapes, and described again if it is asked for again.
struct Models : Service {
    static constexpr std::int64_t kForgottenAfter = 2 * Time::kFramesPerSecond;
    /// Often enough that what a scrolled menu's covers used goes soon after the two seconds.
    static constexpr int kFramesBetweenSweeps = Time::kFramesPerSecond / 2;

    struct Kept {
        MeshPtr mesh;
        /// The frame of the sweep that first found only this holding it.
        std::optional<std::int64_t> unusedSince;
    };

    // The transparent comparison lets a string_view be looked up without making a string.
    std::map<std::string, Kept, std::less<>> byName;
    int framesToSweep = kFramesBetweenSweeps;

    Models() { World::current().phase(Phase::Commit).add(this, &Models::step); }

    // Age is counted from the sweep that first finds a mesh unused, not from when it was let go,
    // so one is forgotten up to half a second later than kForgottenAfter. Being held at any sweep
    // starts the count afresh.
    void step() {
        if (--framesToSweep > 0) return;
        framesToSweep = kFramesBetweenSweeps;
        const std::int64_t now = Time::frameCount();
        for (auto entry = byName.begin(); entry != byName.end();) {
            Kept& kept = entry->second;
            // The one remaining owner is this map.
            const bool isUnused = kept.mesh.use_count() == 1;
            if (!isUnused) kept.unusedSince.reset();
            if (isUnused && !kept.unusedSince) kept.unusedSince = now;
            const bool isForgotten = kept.unusedSince && now - *kept.unusedSince >= kForgottenAfter;
            // Erasing returns the next entry, which is why the loop's header does not advance.
            entry = isForgotten ? byName.erase(entry) : std::next(entry);
        }
    }
};

Bounds upright(float radius, float bottom, float top) {
    return {{-radius, bottom, -radius}, {radius, top, radius}};
}

Bounds widened(const Bounds& box, Vec3 by) {
    return {box.min - by, box.max + by};
}

// Throws while the model is being described, where the mistake is, rather than later when a
// surface is built.
void requirePoints(std::size_t count, std::size_t least) {
    if (count < least) throw std::invalid_argument("a shape has too few points");
}

}  // namespace

Shape& Model::box(Vec3 size, Colour colour, float rounding) {
    return add({-size / 2.0f, size / 2.0f}, colour, [=](const Cut& cut) { return surfaces::box(cut, size, rounding); });
}

// The lift by half the height is inside a group, so the shape returned has a pose of its own for
// the caller. A block 2 high has its centre at 1 and its foot at 0.
Shape& Model::block(Vec3 size, Colour colour, float rounding) {
    return group([&](Model& m) { m.box(size, colour, rounding).at(0, size.y / 2, 0); });
}

Shape& Model::ovoid(const Ovoid& form, Colour colour, float bottom, float top) {
    // At height y the width is (1 - taper * y) * sqrt(1 - y * y), which cannot exceed 1 + |taper|
    // / 2. A taper of 0.15 gives 1.075.
    const Bounds unit = upright(1 + std::abs(form.taper) / 2, bottom, top);
    return add({form.centre + unit.min * form.radii, form.centre + unit.max * form.radii}, colour,
               [=](const Cut& cut) { return surfaces::ovoid(cut, form, bottom, top); });
}

Shape& Model::torus(float radius, float thickness, Colour colour) {
    return add(upright(radius + thickness, -thickness, thickness), colour,
               [=](const Cut& cut) { return surfaces::torus(cut, radius, thickness); });
}

Shape& Model::extrusion(Outline outline, float depth, Colour colour, float bevel) {
    requirePoints(outline.size(), 3);
    Bounds box;
    // With no depth both corners coincide, and the box is flat in z.
    for (Vec2 point : outline) box.include(Bounds{Vec3(point, -depth / 2), Vec3(point, depth / 2)});
    return add(box, colour, [=](const Cut& cut) { return surfaces::extrusion(cut, outline, depth, bevel); });
}

Shape& Model::disc(Vec2 radii, Colour colour, std::optional<Colour> rim) {
    return add({Vec3(-radii, 0), Vec3(radii, 0)}, colour,
               [radii, edge = rim.value_or(colour)](const Cut& cut) { return surfaces::disc(cut, radii, edge); });
}

Shape& Model::cylinder(float radius, float height, Colour colour, float rounding) {
    return cone(radius, height, colour, radius, rounding);
}

Shape& Model::cone(float radius, float height, Colour colour, float topRadius, float rounding) {
    return add(upright(std::max(radius, topRadius), 0, height), colour,
               [=](const Cut& cut) { return surfaces::frustum(cut, radius, topRadius, height, rounding); });
}

Shape& Model::lathe(std::vector<Vec2> profile, Colour colour) {
    return addLathe(std::move(profile), colour, false);
}

Shape& Model::curvedLathe(std::vector<Vec2> profile, Colour colour) {
    return addLathe(std::move(profile), colour, true);
}

Shape& Model::tube(std::vector<Vec3> path, std::vector<float> radii, Colour colour) {
    requirePoints(path.size(), 2);
    requirePoints(radii.size(), 1);
    Bounds box;
    for (Vec3 point : path) box.include(point);
    // Two points make a straight line, which cannot swing outside them.
    const float slack = path.size() > 2 ? kCurveSlack : 0;
    // Three points that span 1 in height, with a radius of 0.1, add 0.08 + 0.108 = 0.188 above and
    // below.
    box = widened(box, box.size() * slack + std::ranges::max(radii) * (1 + slack));
    return add(box, colour, [=](const Cut& cut) { return surfaces::tube(cut, path, radii); });
}

// `describe` runs at once on an empty model, whose shapes then become a single member here.
Shape& Model::group(const Description& describe) {
    Model inner;
    describe(inner);
    return whole_.members_.emplace_back(std::move(inner.whole_));
}

MeshPtr Model::finish() {
    // The mesh's builder shares ownership of the shapes, so they outlive this model and can be
    // built again at another detail.
    const auto whole = std::make_shared<const Shape>(std::exchange(whole_, {}));
    const Bounds box = whole->bounds();
    // However small a model is, it keeps its main shapes.
    const float alwaysKept = box.isEmpty() ? 0 : glm::length(box.size()) / 6;
    // The lower of the two limits wins. A model with a diagonal of 0.6 keeps shapes down to 0.1,
    // even at a detail that would drop those below 0.33. For an empty box the limit is 0.
    return Mesh::lazy(box, [whole, alwaysKept](Detail detail) {
        return whole->build({.detail = detail,
                             .smallest = std::min(kSmallest[static_cast<int>(detail)], alwaysKept),
                             .tint = whole->hasDye() ? 0.0f : 1.0f});
    });
}

// The box must enclose whatever `surface` makes, since the mesh's bounds are taken from it before
// there are any triangles. `surface` runs after the caller has returned, so it must hold its data
// by value.
Shape& Model::add(const Bounds& box, Colour colour, std::function<MeshData(const Cut&)> surface) {
    Shape& shape = whole_.members_.emplace_back();
    shape.box_ = box;
    shape.colour_ = colour;
    shape.surface_ = std::move(surface);
    return shape;
}

Shape& Model::addLathe(std::vector<Vec2> profile, Colour colour, bool curved) {
    requirePoints(profile.size(), 2);
    Bounds box;
    for (Vec2 point : profile) box.include(upright(point.x, point.y, point.y));
    // The box is already twice the radius across, so half the slack lets a radius of 1 reach 1.08.
    // A height of 1 gains 0.04 at each end.
    if (curved) box = widened(box, box.size() * (kCurveSlack / 2));
    return add(box, colour, [=](const Cut& cut) { return surfaces::lathe(cut, profile, curved); });
}

// The description is finished before its name is entered, so one that throws leaves no empty entry
// behind.
MeshPtr model(std::string_view name, const Model::Description& describe) {
    auto& meshes = service<Models>().byName;
    if (const auto found = meshes.find(name); found != meshes.end()) return found->second.mesh;
    Model shapes;
    describe(shapes);
    return meshes[std::string(name)].mesh = shapes.finish();
}

Object& place(Object& parent, std::string name, MeshPtr mesh, const Pose& pose, Colour tint) {
    Object& child = parent.addChild(std::move(name), pose);
    // The renderer's hold on the mesh is what keeps a named model from being swept away.
    child.add<MeshRenderer>({.mesh = std::move(mesh), .tint = tint});
    return child;
}

}  // namespace funfair::kit
