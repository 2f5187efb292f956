#include "engine/render/gl/portrait.h"

#include "engine/render/gl/painter.h"
#include "engine/render/mesh_renderer.h"

namespace engine::gl {
namespace {

// The view of a scene that has no camera: from the front, a little above and to one side, with the sun behind it.
const Vec3 kViewAngles{14, 200, 0};
const Vec3 kSunDirection{0.2f, -0.68f, -0.7f};
constexpr float kFieldOfView = 24;
/// The share of the picture that the scene fills.
constexpr float kFill = 0.92f;

constexpr int kSmallestShadowMap = 256;
/// A picture with more pixels is shown shrunk, which smooths it, and multisampling it would stall a frame.
constexpr float kLargestMultisampled = 512 * 512;

std::vector<Vec3> pointsOf(const Object& root) {
    std::vector<Vec3> points;
    for (const Ref<MeshRenderer>& renderer : root.getAllInChildren<MeshRenderer>()) {
        if (!renderer->mesh || !renderer->isEnabled()) continue;
        const auto bones = renderer->bones ? renderer->bones->boneMatrices() : std::span<const Mat4>();
        for (const Vertex& vertex : renderer->mesh->data(Detail::Medium).vertices) {
            Vec4 point(vertex.position, 1);
            if (vertex.bone < bones.size()) point = bones[vertex.bone] * point;
            points.push_back(renderer->object().toWorld(point));
        }
    }
    return points;
}

Camera& addFramingCamera(Object& root, float aspect) {
    const Quat rotation = maths::euler(kViewAngles);
    std::vector<Vec3> points = pointsOf(root);
    if (points.empty()) points = {root.position() - 0.5f, root.position() + 0.5f};
    Bounds seen;
    for (Vec3& point : points) {
        point = glm::conjugate(rotation) * point;
        seen.include(point);
    }

    const Vec2 slope = Vec2(aspect, 1) * std::tan(glm::radians(kFieldOfView) / 2) * kFill;
    float distance = maths::kTiny;
    for (Vec3 point : points) {
        const Vec3 offset = point - seen.centre();
        const Vec2 needed = glm::abs(Vec2(offset)) / slope - offset.z;
        distance = std::max({distance, needed.x, needed.y});
    }

    Object& eye = root.addChild("Camera");
    eye.setPosition(rotation * (seen.centre() - axis::forward * distance));
    eye.setRotation(rotation);
    return eye.add<Camera>({.fieldOfView = kFieldOfView,
                            .nearClip = distance / 50,
                            .farClip = distance * 2 + seen.size().z,
                            .backdrop = Backdrop::Colour,
                            .background = colours::clear});
}

}  // namespace

void drawPortrait(Device& device, const Template& scene, const Target& target) {
    const Vec2 size = target.viewport.size();
    const int shadowSide =
        std::clamp<int>(2 * std::max(size.x, size.y), kSmallestShadowMap, Painter::kLargestShadowMap);
    const Tier tier = size.x * size.y > kLargestMultisampled ? Tier::Low : Tier::High;
    examine(scene, [&](Object& root) {
        Atmosphere atmosphere;
        Ref<Camera> camera = root.getInChildren<Camera>();
        if (!camera) {
            camera = addFramingCamera(root, size.x / size.y);
            atmosphere.sun.direction = kSunDirection;
            atmosphere.fog.enabled = false;
        }
        if (const Ref<Environment> own = root.getInChildren<Environment>()) atmosphere = *own;

        auto drawables = root.getAllInChildren<Drawable>();
        std::erase_if(drawables, [](const Ref<Drawable>& drawable) { return !drawable->isEnabled(); });
        // A painter of its own, because another may be halfway through the picture that shows this one.
        Painter(device, shadowSide).paint(*camera, drawables, atmosphere, tier, target);
    });
}

}  // namespace engine::gl
