/*
 * Builds what a level shows and wires it into the controller: the place, the table, the bowls and
 * marbles, the two characters and the camera with its views. Heights on the table come from the
 * table model's bounds, so the bowls, the marbles and the camera's marks follow its top if the
 * model changes.
 */
#include "engine/physics/collider.h"
#include "games/party/bowls/content/parts.h"
#include "kit/figures/clips.h"
#include "kit/figures/figure.h"
#include "kit/mesh/model.h"
#include "kit/places/places.h"

namespace funfair::bowls {
namespace {

using kit::Model;

/// The bowls stand in a row across the table, the marbles in front of them.
constexpr float kBowlRadius = 0.17f;
constexpr float kBowlHeight = 0.16f;
constexpr float kMarbleRadius = 0.045f;
constexpr float kRowZ = 0.0f;
const Vec3 kPlayerAt(-1.3f, 0, -0.45f);
const Vec3 kBotAt(0.15f, 0, 1.15f);
const Vec3 kEyeAt(0, 2.6f, -2.6f);

/// Every bowl alike, or the player would follow a colour and not the swaps.
const Colour kBowlColour = palette::coral;

/// A bowl the right way up, its rim at the origin; the rules turn it over.
void describeBowl(Model& m, Colour colour) {
    // The half turn makes the dome hang below its rim. The foot sits at y = -0.16 - 0.02 = -0.18,
    // just past the end of the dome.
    m.dome({kBowlRadius, kBowlHeight, kBowlRadius}, colour).turned(180, 0, 0).striped(palette::white, 10);
    m.torus(kBowlRadius, 0.012f, palette::white).at(0, -0.005f, 0);
    m.cylinder(0.05f, 0.03f, colour.darker(0.2f), 0.01f).at(0, -kBowlHeight - 0.02f, 0);
}

void describeMarble(Model& m, Colour colour) {
    // Raised by its radius, so that the marble's origin is the point where it touches the table
    // and it can be placed at the table's top without an offset.
    m.ball(kMarbleRadius, colour).at(0, kMarbleRadius, 0);
    m.ball(kMarbleRadius * 0.35f, palette::white).at(-0.015f, kMarbleRadius * 1.5f, -0.02f);
}

kit::Figure& addCharacter(kit::Figure& figure) {
    kit::addMatchStates(figure);
    return figure;
}

/// Each level is played somewhere else.
void addPlace(Object& root, int level) {
    Object& place = root.addChild("Place");
    // A level outside the range takes the nearest place, and the default branch is level 4.
    switch (std::clamp(level, 0, 4)) {
        case 0: kit::fairground(place, {.size = {8, 8}, .seed = 5}); break;
        case 1: kit::playroom(place, {.size = {7, 7}, .pattern = kit::Pattern::Tiles, .seed = 2}); break;
        case 2: kit::fairground(place, {.size = {8, 8}, .mood = kit::Mood::Sunset, .land = kit::Land::Autumn}); break;
        case 3: kit::fairground(place, {.size = {8, 8}, .land = kit::Land::Sweets, .seed = 7}); break;
        default: kit::fairground(place, {.size = {8, 8}, .mood = kit::Mood::Night, .land = kit::Land::Snow}); break;
    }
    Object& props = kit::scenery(place);
    kit::prop(props, kit::props::balloons, {.at = {-2.2f, 0, 1.8f}, .yaw = 20});
    kit::prop(props, kit::props::present, {.at = {2.0f, 0, 1.4f}, .yaw = -25, .scale = 1.4f});
    kit::prop(props, kit::props::stand, {.at = {0.6f, 0, 3.2f}, .yaw = 180});
}

}  // namespace

void addStage(Object& root, BowlsController& game, int level) {
    addPlace(root, level);
    const float top = kit::propBounds(kit::props::table).max.y;
    kit::prop(root, kit::props::table, {.at = {0, 0, kRowZ}, .yaw = 90});

    // The pivot: the rules move it between two bowls and turn it, so it holds nothing of its own.
    Object& open = root.addChild("Open", {.at = {0, top, kRowZ}});
    game.inPlayRoot = root.addChild("Marbles");
    game.gameRoot = root;
    const MeshPtr bowlMesh = kit::model("bowl", [](Model& m) { describeBowl(m, kBowlColour); });
    for (int i = 0; i < BowlsController::kMostBowls; ++i) {
        // The mesh hangs below its rim, so the turn of -180 degrees stands the bowl upside down
        // with the rim on the table. All the bowls are made at the middle of the row.
        Object& bowl =
            kit::place(root, fmt::format("Bowl{}", i), bowlMesh, {.at = {0, top, kRowZ}, .turn = {-180, 0, 0}});
        auto& component = bowl.add<Bowl>();
        // The centre is given in the bowl's own axes, where the body lies below the rim: -0.16 / 2
        // = -0.08. The bowl's turn carries the box above the table along with the mesh.
        component.collider = bowl.add<BoxCollider>(
            {.size = {kBowlRadius * 2, kBowlHeight + 0.05f, kBowlRadius * 2}, .centre = {0, -kBowlHeight / 2, 0}});
        // Off from the start, so a bowl cannot be hit until its collider is switched on.
        component.collider->setEnabled(false);
        // The marks stand 0.4 apart and centred on the table: bowl 0 has x = -0.6 and bowl 3 has
        // -0.6 + 0.4 * 3 = 0.6.
        component.openPlace = open.addChild(fmt::format("Open{}", i), {.at = {-0.6f + 0.4f * i, 0.25f, 0.35f}});
        game.bowlObjects[i] = bowl;
        // The fourth bowl is wired like the others but starts hidden.
        bowl.setActive(i < 3);
    }
    // The marbles lie at x = -0.35 and 0.35, and 0.75 nearer to the camera than the row of bowls.
    for (int i = 0; i < 2; ++i) {
        const Colour colour = i == 0 ? palette::violet : palette::grass;
        game.marbleObjects[i] =
            kit::place(*game.inPlayRoot, fmt::format("Marble{}", i),
                       kit::model(fmt::format("bowls marble {}", i), [colour](Model& m) { describeMarble(m, colour); }),
                       {.at = {-0.35f + 0.7f * i, top, kRowZ - 0.75f}});
    }

    kit::Figure& player = addCharacter(kit::playerFigure(root, {.at = kPlayerAt}));
    kit::Figure& bot =
        addCharacter(kit::figure(root, kit::Look::crowd(level + 4), {.at = kBotAt, .turn = {0, 180, 0}}));
    game.animatorPlayer = player.animator();
    game.animatorBot = bot.animator();

    Object& eye = root.addChild("Camera", {.at = kEyeAt});
    eye.tag = Camera::kMainTag;
    // The eye starts out looking at the middle of the table top. The two points must differ, or
    // there would be no direction to normalise.
    eye.setRotation(maths::lookRotation(glm::normalize(Vec3(0, top, kRowZ) - kEyeAt)));
    auto& camera = eye.add<BowlsCamera>();
    camera.eye = eye.add<Camera>({.fieldOfView = 60});
    // The views hang from the root and not from the camera, so they stay in place while it moves.
    // The bot's mark hangs from the bot and goes where it goes.
    camera.bowlsView = root.addChild("BowlsView", {.at = {0, top, kRowZ - 0.15f}});
    camera.firstView = root.addChild("PlayView", {.at = {0.1f, top + 1.35f, kRowZ - 1.85f}});
    camera.endView = root.addChild("EndView", {.at = {1.2f, top + 0.9f, kRowZ - 1.9f}});
    camera.botMark = bot.object().addChild("Head", {.at = {0, 1.1f, 0}});
}

}  // namespace funfair::bowls
