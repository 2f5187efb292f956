#include "ads/ingame/content/hoarding.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/scene/resources.h"
#include "kit/mesh/model.h"
#include "kit/widgets/style.h"

namespace funfair {
namespace {

constexpr float kPictureWidth = 3;
/// Of the picture's lower edge.
constexpr float kSillHeight = 1.1f;
constexpr float kRail = 0.2f;
constexpr float kPanelDepth = 0.08f;
/// Far enough from the panel not to flicker at a distance.
constexpr float kPaperGap = 0.025f;

/// Two sheets back to back.
MeshPtr paper(Vec2 size) {
    MeshData sheets;
    for (const float yaw : {0.0f, 180.0f}) {
        const Mat4 turn = glm::mat4_cast(maths::euler({0, yaw, 0}));
        const Mat4 out = glm::translate(turn, Vec3(0, 0, -kPanelDepth / 2 - kPaperGap));
        sheets.append(Mesh::quad()->data(), glm::scale(out, Vec3(size, 1)));
    }
    return Mesh::from(std::move(sheets));
}

void describeFrame(kit::Model& m, Vec2 picture, Colour colour) {
    constexpr int kBulbs = 7;
    constexpr float kPost = 0.13f;
    const float side = picture.x / 2 + kPost / 2;
    const float top = kSillHeight + picture.y;

    m.cylinder(0.26f, 0.16f, colour).at(side, 0, 0).mirrored();
    m.cylinder(kPost, top + kRail, palette::white, 0).striped(colour, 8).at(side, 0, 0).mirrored();
    m.ball(0.18f, palette::sun).at(side, top + kRail + 0.1f, 0).mirrored();
    for (const float y : {kSillHeight - kRail / 2, top + kRail / 2}) {
        m.box({picture.x, kRail, kRail}, colour).at(0, y, 0);
        // One long bulb through the rail shows on both sides.
        m.ball({0.07f, 0.07f, 0.17f}, palette::cream)
            .sides(6)
            .glowing()
            .at(picture.x * (0.5f / kBulbs - 0.5f), y, 0)
            .repeated(kBulbs, {.at = {picture.x / kBulbs, 0, 0}});
    }
    m.extrusion(kit::outlines::star(0.3f), 0.26f, palette::sun).at(0, top + kRail, 0);
}

}  // namespace

Object& buildHoarding(Billboard& billboard, AdCanvasSize size) {
    const bool isVideo = size == AdCanvasSize::Size4x3Video;
    const std::string kind = isVideo ? "screen" : "poster";
    const Vec2 picture = kPictureWidth * Vec2(1, isVideo ? 3.0f / 4 : 5.0f / 6);
    const MeshPtr frame = kit::model("hoarding_frame_" + kind, [&](kit::Model& m) {
        describeFrame(m, picture, isVideo ? palette::violet : palette::blue);
    });
    const MeshPtr panel = kit::model("hoarding_panel_" + kind, [&](kit::Model& m) {
        m.box({picture + 0.1f, kPanelDepth}, palette::ink, 0);
    });
    const std::string paperName = "hoarding_paper_" + kind;
    if (!resources::find<Mesh>(paperName)) resources::add<Mesh>(paperName, [picture] { return paper(picture); });

    Object& root = billboard.object();
    root.name = "Billboard";
    root.setLayer(kBillboardLayer);
    Object& surface = kit::place(root, "Panel", panel, {.at = {0, kSillHeight + picture.y / 2, 0}}).addChild("Surface");
    auto& renderer = surface.add<MeshRenderer>({.mesh = resources::load<Mesh>(paperName),
                                                .material = makeMaterial({.texture = blankPoster(), .unlit = true}),
                                                .castsShadow = false});
    billboard.adType = size;
    billboard.listAdInfo = {{.mesh = renderer}};
    billboard.listObBoard = {kit::place(root, "Frame", frame)};
    return surface;
}

Sprite blankPoster() {
    return kit::style::sharedPicture("blank_poster", 128, [](Vec2 uv) {
        constexpr float kRays = 10;
        const Vec2 from = uv - 0.5f;
        const float ray = glm::smoothstep(-0.15f, 0.15f, std::sin(std::atan2(from.y, from.x) * kRays));
        return palette::cream.mixed(palette::sun, ray * glm::smoothstep(0.05f, 0.3f, glm::length(from)));
    });
}

}  // namespace funfair
