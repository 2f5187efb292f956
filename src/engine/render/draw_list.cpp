/*
 * Turns what a camera is given into items ready to draw. Meshes and pieces meet in `enter`, which
 * culls them, picks a detail and files them as solid, see-through or shadow casters; one thing may
 * be both seen and a caster. Items refer to their matrices by index into one shared array, so rows
 * are appended and never removed, even when casters are dropped. `sort` settles the drawing order,
 * and `describe` hashes the lists in whatever order they then have.
 */
#include "engine/render/draw_list.h"

#include <map>
#include <tuple>

#include "engine/render/digest.h"

namespace engine {
namespace {

/// By Detail: the pixels that a unit must cover for it to be drawn.
using DetailSteps = std::array<float, static_cast<int>(Detail::Distant)>;
constexpr DetailSteps kHighSteps{130, 45, 16, 7};
constexpr DetailSteps kLowSteps{220, 70, 26, 11};
/// By Detail: the version that casts its shadow.
constexpr std::array kCasters{Detail::Medium, Detail::Coarse, Detail::Silhouette, Detail::Distant, Detail::Distant};
/// A model that covers fewer pixels than these is not drawn, or casts no shadow.
constexpr float kSmallestSeen = 2;
constexpr float kSmallestCaster = 6;
/// In pixels to a unit, on the low tier.
constexpr float kSmallestFullFigureShadow = 40;

/// How far a pose may take a mesh beyond its bounds, as a share of their longest side.
constexpr float kRoomForLimbs = 0.6f;
/// Something that has faded further than this no longer casts a shadow.
constexpr float kFaintestCaster = 0.5f;

// The columns are the mesh's axes in the world, so a matrix that stretches them by 1, 2 and 3
// gives 3.
float largestScale(const Mat4& matrix) {
    return std::sqrt(
        std::max({maths::squaredLength(matrix[0]), maths::squaredLength(matrix[1]), maths::squaredLength(matrix[2])}));
}

// Counts the steps that the size falls short of, so a larger value is a coarser version. At 50
// pixels to a unit the high tier misses only 130 and gives 1, while the low tier misses 220 and 70
// and gives 2. Missing every step gives Distant.
Detail detailFor(float pixelsPerUnit, Tier tier) {
    const DetailSteps& steps = tier == Tier::High ? kHighSteps : kLowSteps;
    return static_cast<Detail>(std::ranges::count_if(steps, [&](float step) { return pixelsPerUnit < step; }));
}

/// Brings equal states together. Groups keep the order of their first members, so no address decides a picture.
void groupByState(std::span<DrawList::Item> items) {
    // The multimap only finds the groups of a mesh quickly; the output follows `groups`, in order
    // of creation. States A B A C B come out as A A B B C.
    std::vector<std::vector<DrawList::Item>> groups;
    std::multimap<const Mesh*, std::size_t> groupsOfMesh;
    for (DrawList::Item& item : items) {
        auto [place, end] = groupsOfMesh.equal_range(item.state.mesh);
        while (place != end && groups[place->second].front().state != item.state) ++place;
        if (place == end) {
            // The index is taken before the group is appended, so it names the new one. The item
            // goes in at once, which is why `front` above never meets an empty group.
            place = groupsOfMesh.emplace(item.state.mesh, groups.size());
            groups.emplace_back();
        }
        groups[place->second].push_back(std::move(item));
    }
    auto next = items.begin();
    for (auto& group : groups) next = std::ranges::move(group, next).out;
}

}  // namespace

DrawList::DrawList(const View& view, Tier tier, std::optional<Frustum> sunlit, Vec3 sunDirection)
    : view_(view), tier_(tier), sunlit_(sunlit), sunDirection_(maths::normalised(sunDirection)) {}

// Looser than `enter`, which also weighs alpha, blending and size, so a yes here may still add
// nothing.
bool DrawList::wants(const Bounds& bounds, bool castsShadow) const {
    return view_.frustum.touches(bounds) || (castsShadow && sunlit_ && sunlit_->touches(bounds));
}

Bounds DrawList::reach(const Mesh& mesh, const Mat4& matrix, bool hasBones) {
    Bounds box = mesh.bounds();
    // The room is added on every side before the transform, so it scales with the mesh. A box of 1
    // by 2 by 0.5 gains 1.2 each way and becomes 3.4 by 4.4 by 2.9. An empty box is left alone, as
    // room would give it a size.
    if (hasBones && !box.isEmpty()) {
        const Vec3 size = box.size();
        const float room = std::max({size.x, size.y, size.z}) * kRoomForLimbs;
        box = {box.min - room, box.max + room};
    }
    return box.transformed(matrix);
}

void DrawList::add(const Mesh& mesh, const Material& material, const Instance& instance, std::span<const Mat4> bones) {
    enter(mesh, material, instance, bones, nullptr);
}

void DrawList::addPiece(const Mesh& mesh, Piece& piece, const Material& material, const Instance& instance) {
    enter(mesh, material, instance, {}, &piece);
}

void DrawList::enter(const Mesh& mesh, const Material& material, const Instance& instance, std::span<const Mat4> bones,
                     Piece* piece) {
    // Material and tint fade together: 0.8 and 0.5 make 0.4, which is too faint to cast a shadow.
    const float alpha = material.colour.a * instance.tint.a;
    const Bounds box =
        piece ? piece->bounds.transformed(instance.matrix) : reach(mesh, instance.matrix, !bones.empty());
    bool seen = view_.frustum.touches(box);
    bool casts = instance.castsShadow && material.blend == Blend::Opaque && alpha > kFaintestCaster && sunlit_ &&
                 sunlit_->touches(box);
    // Leaves before any matrix is stored, so what is culled here takes no rows.
    if (alpha <= 0 || (!seen && !casts)) return;

    // A large mesh is judged by neither its nearest part nor its middle, but halfway between them.
    const float range = (glm::distance(view_.position, glm::clamp(view_.position, box.min, box.max)) +
                         glm::distance(view_.position, box.centre())) /
                        2;
    const float pixelsPerUnit = view_.pixelsPerUnit(range);
    // Detail goes by the thing's own units: 20 pixels to a world unit and a matrix that doubles
    // the size make 40.
    const float pixelsPerOwnUnit = pixelsPerUnit * largestScale(instance.matrix) * (piece ? piece->scale : 1);
    // The larger value is the coarser, so `finest` can only take detail away. Something out of
    // view that only casts a shadow is then held to Coarse or worse.
    Detail detail = std::max(detailFor(pixelsPerOwnUnit, tier_), instance.finest);
    if (!seen) detail = std::max(detail, Detail::Coarse);
    // Other meshes are kept however small they get. A box with a diagonal of 0.5 at 8 pixels to a
    // unit covers 4: enough to be seen, too few to cast a shadow.
    if (piece || mesh.hasDetails()) {
        const float pixels = pixelsPerUnit * glm::length(box.size());
        seen = seen && pixels >= kSmallestSeen;
        casts = casts && pixels >= kSmallestCaster;
    }
    // The tint's alpha is already part of the colour's, which leaves its place free for the flash.
    // The caster and the seen item share these attributes, so the matrices are stored once for
    // both.
    const Attributes attributes{
        .colour = material.colour.withAlpha(std::min(alpha, 1.0f)),
        .tint = instance.tint.withAlpha(material.flash),
        .uv = {instance.uv.size() * material.textureScale,
               instance.uv.min * material.textureScale + material.textureOffset},
        .matrices = storeMatrices(instance.matrix, bones),
    };
    // A negative determinant turns the winding of the triangles round, so such copies need the
    // opposite front face and cannot share a call with the rest.
    const bool mirrored = glm::determinant(glm::mat3(instance.matrix)) < 0;

    const auto itemFor = [&](State state, Detail version, Vec4 viewpoint) {
        // Without other versions the detail is fixed, so that near and far copies still have equal
        // states.
        state.detail = mesh.hasDetails() ? version : Detail::Fine;
        state.pieces = piece != nullptr;
        Item item{state, attributes, box};
        if (piece) {
            item.faces = piece->faces(version);
            // The planes of the faces are in mesh space, so the viewpoint is taken there too. With
            // w = 0 the translation drops out, as it must for a direction.
            item.viewpoint = glm::inverse(instance.matrix) * viewpoint;
        }
        return item;
    };

    if (casts) {
        // Figures come in crowds, so the low tier saves more on their shadows.
        const bool thrifty = tier_ == Tier::Low && !bones.empty() && detail != Detail::Fine;
        const Detail figure = pixelsPerOwnUnit < kSmallestFullFigureShadow ? Detail::Distant : Detail::Silhouette;
        // Texture, gloss and the like stay at their defaults, so casters of different materials
        // can share a call. The faces of a piece are picked as seen from the sun, against the way
        // its light travels.
        casters_.push_back(itemFor({.mesh = &mesh, .doubleSided = material.doubleSided, .mirrored = mirrored},
                                   thrifty ? figure : kCasters[static_cast<int>(detail)], Vec4(-sunDirection_, 0)));
    }
    if (!seen) return;

    // A fading opaque thing is blended, and so joins the see-through list.
    const bool fading = material.blend == Blend::Opaque && alpha < 1;
    const State state{.mesh = &mesh,
                      .texture = material.texture.get(),
                      .blend = fading ? Blend::Alpha : material.blend,
                      .gloss = material.gloss,
                      .unlit = material.unlit,
                      .doubleSided = material.doubleSided,
                      .fogged = material.fogged,
                      .onTop = material.onTop,
                      .mirrored = mirrored,
                      .fading = fading && (!bones.empty() || instance.fadesWhole)};
    Item item = itemFor(state, detail, view_.eye());
    // Depth along the view, not straight distance, and negative behind the camera.
    item.distance = glm::dot(box.centre() - view_.position, view_.forward());
    if (state.blend == Blend::Opaque && !state.onTop) {
        // By its far end, so that a floor is drawn after what stands on it.
        item.distance += glm::dot(box.size() / 2.0f, glm::abs(view_.forward()));
        solid_.push_back(std::move(item));
    } else {
        item.order = material.order;
        seeThrough_.push_back(std::move(item));
    }
}

void DrawList::addQuad(const Material& material, Vec3 centre, Vec3 right, Vec3 up, Colour tint, const Rect& uv) {
    // In this order the cross product keeps the determinant positive for sides that are not
    // parallel, so a quad is not taken for mirrored, whichever way it faces.
    const Vec3 depth = maths::normalised(glm::cross(maths::normalised(right), maths::normalised(up)));
    const Mat4 matrix(Vec4(right * 2.0f, 0), Vec4(up * 2.0f, 0), Vec4(depth, 0), Vec4(centre, 1));
    add(*Mesh::quad(), material, {.matrix = matrix, .tint = tint, .uv = uv});
}

void DrawList::addBillboard(const Material& material, Vec3 centre, Vec2 size, Colour tint, float roll, const Rect& uv) {
    // The roll is applied first, in the camera's own space, and then the camera's rotation.
    // Halving the size suits `addQuad`, which reaches that far to both sides.
    const Quat facing = view_.rotation * maths::angleAxis(roll, axis::forward);
    addQuad(material, centre, facing * Vec3(size.x / 2, 0, 0), facing * Vec3(0, size.y / 2, 0), tint, uv);
}

void DrawList::addCustom(Vec3 position, int order, std::function<void(const DrawPass&)> draw,
                         std::function<void(const DrawPass&, Digest&)> describe) {
    const float distance = glm::dot(position - view_.position, view_.forward());
    // NaN has no place in an order, and `stable_sort` needs a consistent one.
    if (std::isnan(distance)) return;
    seeThrough_.push_back(
        {.order = order, .distance = distance, .custom = std::move(draw), .describeCustom = std::move(describe)});
}

void DrawList::describe(const DrawPass& pass, Digest& digest) const {
    digest.add(view_.viewProjection);
    digest.add(view_.pixels);
    digest.add(view_.position);
    digest.add(tier_);
    for (const auto& items : {solid_, seeThrough_, casters_}) {
        // The counts mark where each list ends, so an item that moves from one list to the next
        // changes the digest.
        digest.add(items.size());
        for (const Item& item : items) {
            const State& state = item.state;
            digest.add(state.mesh);
            // The revision tells apart two contents of a mesh at the same address. Custom items
            // have no mesh and add 0.
            digest.add(state.mesh ? state.mesh->revision() : 0);
            digest.add(state.texture);
            digest.add(state.detail);
            digest.add(state.blend);
            digest.add(state.gloss);
            for (const bool flag : {state.unlit, state.doubleSided, state.fogged, state.onTop, state.mirrored,
                                    state.fading, state.pieces}) {
                digest.add(flag);
            }
            const Attributes& attributes = item.attributes;
            digest.add(attributes.colour);
            digest.add(attributes.tint);
            digest.add(attributes.uv);
            digest.add(attributes.matrices);
            digest.add(item.order);
            digest.add(item.faces.data());
            digest.add(item.faces.size());
            digest.add(item.viewpoint);
            if (item.describeCustom) {
                item.describeCustom(pass, digest);
            } else if (item.custom) {
                // Shared by all lists and raised at each use, so this word differs from the last
                // one given.
                static std::uint64_t unknown = 0;
                digest.add(++unknown);
            }
        }
    }
    // The items hold only indices into these rows, so movement shows up here.
    digest.addRaw(std::span(matrixRows_));
}

void DrawList::sort() {
    // Near things first, so that what they hide is never shaded.
    std::ranges::stable_sort(solid_, {}, &Item::distance);
    // Grouping comes after the sort, so a group stands where its nearest member stood: A at 1, B
    // at 2 and A at 9 become A, A, B. See-through items are not grouped, since blending needs
    // their order: onTop last, then by `order`, then far before near.
    groupByState(solid_);
    groupByState(casters_);
    std::ranges::stable_sort(seeThrough_, {},
                             [](const Item& item) { return std::tuple(item.state.onTop, item.order, -item.distance); });
}

// With nothing seen the result is the largest float, which `keepCastersThatShow` turns into a fall
// of zero.
float DrawList::floor() const {
    float lowest = std::numeric_limits<float>::max();
    for (const auto items : {solid(), seeThrough()}) {
        for (const Item& item : items) lowest = std::min(lowest, item.bounds.min.y);
    }
    return lowest;
}

void DrawList::keepCastersThatShow() {
    // A level or rising sun never brings a shadow down to the floor, and the division below would
    // blow up, so all casters stay.
    if (sunDirection_.y > -maths::kTiny) return;
    std::erase_if(casters_, [&, lowest = floor()](const Item& item) {
        // Follows the light from the top of the box down to the floor. With a direction of (0.6,
        // -0.8, 0), a top at 5 and a floor at 1, the fall is (3, -4, 0). The box stretched by that
        // covers the caster and its shadow.
        const Vec3 fall = sunDirection_ * (std::max(item.bounds.max.y - lowest, 0.0f) / -sunDirection_.y);
        Bounds shade = item.bounds;
        shade.include(Bounds{shade.min + fall, shade.max + fall});
        return !view_.frustum.touches(shade);
    });
}

void DrawList::keepCastersWithin(const Frustum& space) {
    std::erase_if(casters_, [&](const Item& item) { return !space.touches(item.bounds); });
}

// Transposing puts the rows in the columns, and the fourth, which is 0, 0, 0, 1 for such matrices,
// is left out. With 9 rows already stored, 4 bones add 12 and give {3, 3}; no bones add 3 and give
// {3, 0}.
Vec2 DrawList::storeMatrices(const Mat4& matrix, std::span<const Mat4> bones) {
    const auto first = matrixRows_.size() / 3;
    const auto store = [this](const Mat4& whole) {
        const Mat4 rows = glm::transpose(whole);
        matrixRows_.insert(matrixRows_.end(), {rows[0], rows[1], rows[2]});
    };
    if (bones.empty()) store(matrix);
    for (const Mat4& bone : bones) store(matrix * bone);
    return {first, matrixRows_.size() / 3 - first - 1};
}

}  // namespace engine
