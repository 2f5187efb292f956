/*
 * Builds the hoarding's meshes and wires them into a billboard. The panel and paper meshes are
 * made once and shared by path, and the frame is described to the kit as a model. A board stands
 * with its origin on the ground, and the video size is the same board squashed in height. The
 * caller gets the surface's object back, to put a provider's unit on it.
 */
#include "ads/ingame/content/hoarding.h"

#include "engine/scene/resources.h"
#include "kit/mesh/model.h"
#include "kit/widgets/style.h"

namespace funfair {
namespace {

constexpr Vec2 kPicture{3, 2.5f};
/// A video's board is a poster's, squashed to four by three, so that all boards share their meshes.
constexpr float kVideoSquash = 0.9f;
/// Of the picture's lower edge.
constexpr float kSillHeight = 1.1f;
constexpr float kRail = 0.2f;
constexpr float kPanelDepth = 0.08f;
/// Far enough from the panel not to flicker at a distance.
constexpr float kPaperGap = 0.025f;

/// Two sheets back to back.
MeshPtr makePaper() {
    MeshData sheets;
    for (const float yaw : {0.0f, 180.0f}) {
        const Quat turn = maths::euler({0, yaw, 0});
        // Turning the offset along with the quad puts the sheets at z -0.065 and 0.065, each just
        // clear of its side of the panel, whose faces are at 0.04.
        const Vec3 at = turn * Vec3(0, 0, -kPanelDepth / 2 - kPaperGap);
        sheets.append(Mesh::quad()->data(), maths::compose(at, turn, {kPicture, 1}));
    }
    return Mesh::from(std::move(sheets));
}

/// In one version, since it looks the same from any distance.
MeshPtr makePanel() {
    kit::Model m;
    m.box({kPicture + 0.1f, kPanelDepth}, palette::ink, 0);
    return Mesh::from(m.finish()->data());
}

MeshPtr sharedMesh(const std::string& path, MeshPtr (*make)()) {
    // Only the first call for a path registers its maker; later calls load the same mesh.
    if (!resources::find<Mesh>(path)) resources::add<Mesh>(path, make);
    return resources::load<Mesh>(path);
}

void describeFrame(kit::Model& m) {
    constexpr int kBulbs = 7;
    constexpr float kPost = 0.12f;
    // Half a post beyond the picture's edge, so 1.5 + 0.06 = 1.56.
    constexpr float kSide = kPicture.x / 2 + kPost / 2;
    constexpr float kTop = kSillHeight + kPicture.y;

    m.cylinder(0.26f, 0.16f, palette::white, 0).dyed().at(kSide, 0, 0).mirrored();
    m.cylinder(kPost, kTop + kRail, palette::cream, 0).at(kSide, 0, 0).mirrored();
    m.ball(0.18f, palette::sun).at(kSide, kTop + kRail + 0.1f, 0).mirrored();
    // The rails are centred at 1.0 and 3.7, so they end exactly where the picture begins, at 1.1
    // and 3.6. Seven bulbs, 3/7 apart, run from about -1.29 to 1.29, which centres the row.
    for (const float y : {kSillHeight - kRail / 2, kTop + kRail / 2}) {
        m.box({kPicture.x, kRail, kRail}, palette::white, 0).dyed().at(0, y, 0);
        // One long bulb through the rail shows on both sides.
        m.ball({0.08f, 0.08f, 0.16f}, palette::cream)
            .glowing()
            .at(kPicture.x * (0.5f / kBulbs - 0.5f), y, 0)
            .repeated(kBulbs, {.at = {kPicture.x / kBulbs, 0, 0}});
    }
    m.extrusion(kit::outlines::star(0.3f), 0.34f, palette::sun).at(0, kTop + kRail, 0);
}

}  // namespace

Object& buildHoarding(Billboard& billboard, AdCanvasSize size) {
    const bool isVideo = size == AdCanvasSize::Size4x3Video;
    const Vec3 squash{1, isVideo ? kVideoSquash : 1, 1};
    Object& root = billboard.object();
    root.name = "Billboard";
    root.setLayer(kBillboardLayer);

    // The height is squashed along with the scale, so the feet stay on the ground and the panel
    // still meets the frame. For a video the middle drops from 2.35 to 2.115 and the picture
    // becomes 3 by 2.25.
    const Pose middle{.at = squash * Vec3(0, kSillHeight + kPicture.y / 2, 0), .scale = squash};
    Object& surface = kit::place(root, "Panel", sharedMesh("hoarding/panel", makePanel), middle).addChild("Surface");
    auto& renderer = surface.add<MeshRenderer>({.mesh = sharedMesh("hoarding/paper", makePaper),
                                                .material = makeMaterial({.texture = blankPoster(), .unlit = true}),
                                                .castsShadow = false});
    // The pool files the billboard under this size, so it has to be set while the template is
    // building.
    billboard.adType = size;
    billboard.listAdInfo = {{.mesh = renderer}};
    billboard.listObjectBoard = {kit::place(root, "Frame", kit::model("hoarding", describeFrame), {.scale = squash},
                                            isVideo ? palette::violet : palette::blue)};
    return surface;
}

Sprite blankPoster() {
    return kit::style::sharedPicture("blank_poster", 128, [](Vec2 uv) {
        constexpr float kRays = 10;
        const Vec2 from = uv - 0.5f;
        // The number of rays must be whole, so that the sine meets itself where atan2 jumps from
        // pi to -pi. The fade below leaves plain cream within 0.05 of the centre and reaches full
        // rays at 0.3.
        const float ray = glm::smoothstep(-0.15f, 0.15f, std::sin(std::atan2(from.y, from.x) * kRays));
        return palette::cream.mixed(palette::sun, ray * glm::smoothstep(0.05f, 0.3f, glm::length(from)));
    });
}

}  // namespace funfair
