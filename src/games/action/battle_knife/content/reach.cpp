#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "games/action/battle_knife/content/parts.h"
#include "games/action/battle_knife/reach_marks.h"
#include "kit/mesh/model.h"

namespace funfair::battle_knife {
namespace {

/// Just over the floor, under the fighters' shadows' blur.
constexpr float kLift = 0.05f;
constexpr int kArcSteps = 24;
const Colour kSight = palette::coral.withAlpha(0.3f);
const Colour kRingIdle = palette::white.withAlpha(0.55f);
/// Fainter than the fan, as it spreads all round. Both have a rim at their edge: at a sixth, on the sand, a newcomer
/// walked into a round unseen, and a fan on the pink boards of a later arena hardly showed.
const Colour kLookingAbout = palette::coral.withAlpha(0.22f);
const Colour kRim = palette::coral.withAlpha(0.6f);
const Colour kWindingUp = palette::coral.withAlpha(0.5f);

MaterialPtr flatMaterial() {
    static const MaterialPtr material = makeMaterial({.unlit = true, .fogged = false});
    return material;
}

/// A flat sector of a circle on the floor, opening along +z.
MeshPtr sector(float radius, float halfAngle) {
    return kit::model(fmt::format("reach sector {} {}", radius, halfAngle), [=](kit::Model& m) {
        kit::Outline outline{{0, 0}};
        for (int i = 0; i <= kArcSteps; ++i) {
            const float angle = glm::radians(-halfAngle + 2 * halfAngle * i / kArcSteps);
            outline.emplace_back(radius * std::sin(angle), radius * std::cos(angle));
        }
        m.extrusion(outline, 0, palette::white).turned(90, 0, 0);
    });
}

/// The edge of that sector, a band `width` wide inside it, so that the fan reads on a floor near its own colour.
MeshPtr sectorRim(float radius, float halfAngle, float width) {
    return kit::model(fmt::format("reach sector rim {} {} {}", radius, halfAngle, width), [=](kit::Model& m) {
        const auto at = [&](float angle, float distance) {
            return Vec2(distance * std::sin(glm::radians(angle)), distance * std::cos(glm::radians(angle)));
        };
        // One convex piece a step, which an outline of the whole band, being concave, would not be.
        for (int i = 0; i < kArcSteps; ++i) {
            const float from = -halfAngle + 2 * halfAngle * i / kArcSteps;
            const float to = -halfAngle + 2 * halfAngle * (i + 1) / kArcSteps;
            m.extrusion({at(from, radius), at(to, radius), at(to, radius - width), at(from, radius - width)}, 0,
                        palette::white)
                .turned(90, 0, 0);
        }
        for (const float side : {-halfAngle, halfAngle}) {
            const Vec2 across = at(side + 90, width / 2);
            m.extrusion({across, at(side, radius) + across, at(side, radius) - across, -across}, 0, palette::white)
                .turned(90, 0, 0);
        }
    });
}

/// A thin flat ring on the floor.
MeshPtr ring(float radius, float width) {
    return kit::model(fmt::format("reach ring {} {}", radius, width), [=](kit::Model& m) {
        m.lathe({{radius + width / 2, 0}, {radius - width / 2, 0}}, palette::white).sides(64);
    });
}

Object& flat(Object& parent, std::string name, MeshPtr mesh, Colour colour) {
    Object& mark = parent.addChild(std::move(name), {.at = {0, kLift, 0}});
    mark.add<MeshRenderer>({.mesh = std::move(mesh), .material = flatMaterial(), .tint = colour, .castsShadow = false});
    mark.setActive(false);
    return mark;
}

}  // namespace

ReachMarks& addSightMarks(Object& parent, Fighter& bot, float range, float halfAngle) {
    Object& marks = parent.addChild("Sight");
    auto& reach = marks.add<ReachMarks>();
    reach.fighter = bot;
    reach.fan = flat(marks, "Fan", sector(range, halfAngle), kSight);
    flat(*reach.fan, "Rim", sectorRim(range, halfAngle, 0.2f), kRim).setActive(true);
    reach.round = flat(marks, "Round", sector(range, 180), kLookingAbout);
    reach.fanColour = kSight;
    reach.roundColour = kLookingAbout;
    reach.windUpColour = kWindingUp;
    flat(*reach.round, "Rim", ring(range - 0.1f, 0.2f), kRim).setActive(true);
    return reach;
}

ReachMarks& addThrowRing(Object& parent, Fighter& player, float range) {
    Object& marks = parent.addChild("Reach");
    auto& reach = marks.add<ReachMarks>();
    reach.fighter = player;
    reach.ring = flat(marks, "Ring", ring(range, 0.18f), kRingIdle);
    reach.ringRenderer = reach.ring->get<MeshRenderer>();
    reach.ringIdle = kRingIdle;
    reach.ringReady = palette::sun;
    return reach;
}

}  // namespace funfair::battle_knife
