#include "engine/render/draw_list.h"

#include <map>
#include <tuple>

namespace engine {
namespace {

/// The pixels that a unit must cover for a version to be drawn.
struct DetailSteps {
    float fine;
    float medium;
    float coarse;
};
constexpr DetailSteps kHighSteps{.fine = 130, .medium = 45, .coarse = 9};
constexpr DetailSteps kLowSteps{.fine = 220, .medium = 70, .coarse = 22};

/// How far a pose may take a mesh beyond its bounds, as a share of their longest side.
constexpr float kRoomForLimbs = 0.6f;
/// Something that has faded further than this no longer casts a shadow.
constexpr float kFaintestCaster = 0.5f;

float largestScale(const Mat4& matrix) {
    return std::sqrt(
        std::max({maths::squaredLength(matrix[0]), maths::squaredLength(matrix[1]), maths::squaredLength(matrix[2])}));
}

Detail detailFor(float pixelsPerUnit, Tier tier) {
    const DetailSteps& steps = tier == Tier::High ? kHighSteps : kLowSteps;
    if (pixelsPerUnit >= steps.fine) return Detail::Fine;
    if (pixelsPerUnit >= steps.medium) return Detail::Medium;
    return pixelsPerUnit >= steps.coarse ? Detail::Coarse : Detail::Silhouette;
}

/// Brings equal states together. Groups keep the order of their first members, so no address decides a picture.
void groupByState(std::span<DrawList::Item> items) {
    std::vector<std::vector<DrawList::Item>> groups;
    std::multimap<const Mesh*, std::size_t> groupsOfMesh;
    for (DrawList::Item& item : items) {
        auto [place, end] = groupsOfMesh.equal_range(item.state.mesh);
        while (place != end && groups[place->second].front().state != item.state) ++place;
        if (place == end) {
            place = groupsOfMesh.emplace(item.state.mesh, groups.size());
            groups.emplace_back();
        }
        groups[place->second].push_back(std::move(item));
    }
    auto next = items.begin();
    for (auto& group : groups) next = std::ranges::move(group, next).out;
}

}  // namespace

DrawList::DrawList(const View& view, Tier tier, std::optional<Frustum> sunlit)
    : view_(view), tier_(tier), sunlit_(sunlit) {}

bool DrawList::wants(const Bounds& bounds, bool castsShadow) const {
    return view_.frustum.touches(bounds) || (castsShadow && sunlit_ && sunlit_->touches(bounds));
}

Bounds DrawList::reach(const Mesh& mesh, const Mat4& matrix, bool hasBones) {
    Bounds box = mesh.bounds();
    if (hasBones && !box.isEmpty()) {
        const Vec3 size = box.size();
        const float room = std::max({size.x, size.y, size.z}) * kRoomForLimbs;
        box = {box.min - room, box.max + room};
    }
    return box.transformed(matrix);
}

void DrawList::add(const Mesh& mesh, const Material& material, const Instance& instance, std::span<const Mat4> bones) {
    const float alpha = material.colour.a * instance.tint.a;
    const Bounds box = reach(mesh, instance.matrix, !bones.empty());
    const bool seen = view_.frustum.touches(box);
    const bool casts = instance.castsShadow && material.blend == Blend::Opaque && alpha > kFaintestCaster && sunlit_ &&
                       sunlit_->touches(box);
    if (alpha <= 0 || (!seen && !casts)) return;

    // A large mesh is judged by neither its nearest part nor its middle, but halfway between them.
    const float range = (glm::distance(view_.position, glm::clamp(view_.position, box.min, box.max)) +
                         glm::distance(view_.position, box.centre())) /
                        2;
    const float pixelsPerUnit = view_.pixelsPerUnit(range) * largestScale(instance.matrix);
    const Detail detail =
        std::max(std::min(seen ? detailFor(pixelsPerUnit, tier_) : Detail::Coarse, instance.coarsest), instance.finest);
    const Attributes attributes{
        .colour = material.colour.withAlpha(std::min(alpha, 1.0f)),
        .tint = instance.tint.withAlpha(material.flash),
        .uv = {instance.uv.size() * material.textureScale,
               instance.uv.min * material.textureScale + material.textureOffset},
        .matrices = storeMatrices(instance.matrix, bones),
    };
    const bool mirrored = glm::determinant(glm::mat3(instance.matrix)) < 0;

    if (casts) {
        // A shadow is cast by the next coarser version. Figures come in crowds, so the low tier saves more on theirs.
        const bool thrifty = tier_ == Tier::Low && !bones.empty() && detail == Detail::Medium;
        const auto outline = thrifty || detail == Detail::Silhouette
                                 ? Detail::Silhouette
                                 : static_cast<Detail>(static_cast<int>(detail) + 1);
        const State state{.mesh = &mesh,
                          .detail = mesh.hasDetails() ? outline : Detail::Fine,
                          .doubleSided = material.doubleSided,
                          .mirrored = mirrored};
        casters_.push_back({state, attributes, box});
    }
    if (!seen) return;

    const bool fading = material.blend == Blend::Opaque && alpha < 1;
    const State state{.mesh = &mesh,
                      .texture = material.texture.get(),
                      .detail = mesh.hasDetails() ? detail : Detail::Fine,
                      .blend = fading ? Blend::Alpha : material.blend,
                      .gloss = material.gloss,
                      .unlit = material.unlit,
                      .doubleSided = material.doubleSided,
                      .fogged = material.fogged,
                      .onTop = material.onTop,
                      .mirrored = mirrored,
                      .fading = fading && !bones.empty()};
    const float distance = glm::dot(box.centre() - view_.position, view_.forward());
    if (state.blend == Blend::Opaque && !state.onTop) {
        solid_.push_back({state, attributes, box, 0, distance});
    } else {
        seeThrough_.push_back({state, attributes, box, material.order, distance});
    }
}

void DrawList::addQuad(const Material& material, Vec3 centre, Vec3 right, Vec3 up, Colour tint, const Rect& uv) {
    const Vec3 depth = maths::normalised(glm::cross(maths::normalised(right), maths::normalised(up)));
    const Mat4 matrix(Vec4(right * 2.0f, 0), Vec4(up * 2.0f, 0), Vec4(depth, 0), Vec4(centre, 1));
    add(*Mesh::quad(), material, {.matrix = matrix, .tint = tint, .uv = uv});
}

void DrawList::addBillboard(const Material& material, Vec3 centre, Vec2 size, Colour tint, float roll, const Rect& uv) {
    const Quat facing = view_.rotation * maths::angleAxis(roll, axis::forward);
    addQuad(material, centre, facing * Vec3(size.x / 2, 0, 0), facing * Vec3(0, size.y / 2, 0), tint, uv);
}

void DrawList::addCustom(Vec3 position, int order, std::function<void(const DrawPass&)> draw) {
    const float distance = glm::dot(position - view_.position, view_.forward());
    if (std::isnan(distance)) return;
    seeThrough_.push_back({.order = order, .distance = distance, .custom = std::move(draw)});
}

void DrawList::sort() {
    // Near things first, so that what they hide is never shaded.
    std::ranges::stable_sort(solid_, {}, &Item::distance);
    groupByState(solid_);
    groupByState(casters_);
    std::ranges::stable_sort(seeThrough_, {},
                             [](const Item& item) { return std::tuple(item.state.onTop, item.order, -item.distance); });
}

void DrawList::keepCastersWithin(const Frustum& space) {
    std::erase_if(casters_, [&](const Item& item) { return !space.touches(item.bounds); });
}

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
