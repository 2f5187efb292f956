#include "games/party/hand_game/content/parts.h"
#include "kit/figures/clips.h"
#include "kit/figures/figure.h"
#include "kit/mesh/model.h"
#include "kit/places/places.h"
#include "kit/widgets/widgets.h"

namespace funfair::hand_game {
namespace {

using kit::Model;

const Vec3 kPlayerAt(0, 0, 0);
const Vec3 kBotAt(0, 0, 2.3f);
const Vec3 kTableAt(0, 0, 1.15f);
const Vec3 kEyeAt(0.5f, 3.6f, -4.4f);
const Vec3 kEndEyeAt(0.4f, 2.6f, -2.2f);
/// The dials stand either side of the table, facing the camera, near enough to the middle that the hands' emoji at
/// their outer ends stay on a narrow screen.
const Vec3 kPlayerDialAt(-1.12f, 2.3f, 1.1f);
const Vec3 kBotDialAt(1.12f, 2.3f, 1.1f);
constexpr float kDialScale = 0.9f;
constexpr float kDialRadius = 0.5f;
constexpr float kFanStep = 4;

const std::array<Colour, 3> kSectorColours{palette::coral, palette::sand, palette::sky};

/// One spoke of a sector's fan, standing up from the dial's middle.
void describeSpoke(Model& m, Colour colour) {
    m.block({0.05f, kDialRadius - 0.12f, 0.02f}, colour, 0).at(0, 0.12f, 0);
}

/// The dial's face behind the fans, and its post.
void describeBoard(Model& m) {
    m.cylinder(kDialRadius + 0.08f, 0.02f, palette::ink, 0.01f).turned(-90, 0, 0).at(0, 0, 0.03f);
    m.block({0.06f, 1.2f, 0.06f}, palette::cream, 0.02f).at(0, -1.2f, 0.04f);
}

/// A sector of the dial, a fan of spokes between two angles, each turned about z as the rules turn the pointer.
void addSector(Object& dial, Hand hand, float from, float to) {
    const int index = static_cast<int>(hand);
    const MeshPtr spoke = kit::model(fmt::format("hand dial spoke {}", index),
                                     [index](Model& m) { describeSpoke(m, kSectorColours[index]); });
    for (float angle = from; angle < to; angle += kFanStep) {
        const float middle = std::min(angle + kFanStep / 2, to - 0.5f);
        kit::place(dial, "Spoke", spoke, {.turn = {0, 0, middle}});
    }
    const float centre = (from + to) / 2;
    const Vec3 at = maths::euler({0, 0, centre}) * Vec3(0, kDialRadius + 0.2f, -0.02f);
    kit::worldText(dial, std::string(kHandEmoji[index]), {.at = at, .size = 0.22f});
}

void describePointer(Model& m) {
    m.block({0.05f, kDialRadius + 0.04f, 0.03f}, palette::white, 0.01f).at(0, 0, -0.03f);
    m.cone(0.06f, 0.12f, palette::white, 0).at(0, kDialRadius + 0.02f, -0.03f);
    m.ball(0.07f, palette::ink).at(0, 0, -0.04f);
}

/// A dial on a post, with the hands' emoji by their sectors; its child "Pointer" turns.
Object& addDial(Object& parent, std::string name, Vec3 at) {
    Object& dial = kit::place(parent, std::move(name), kit::model("hand dial", describeBoard),
                              {.at = at, .scale = Vec3(kDialScale)});
    addSector(dial, Hand::Paper, -HandDial::kTurnBack, -HandDial::kRockEdge);
    addSector(dial, Hand::Rock, -HandDial::kRockEdge, HandDial::kRockEdge);
    addSector(dial, Hand::Scissors, HandDial::kRockEdge, HandDial::kTurnBack);
    kit::place(dial, "Pointer", kit::model("hand pointer", describePointer));
    return dial;
}

kit::Figure& addCharacter(kit::Figure& figure, std::string name) {
    figure.object().name = std::move(name);
    kit::addMatchStates(figure);
    figure.addStates({{"Draw", kit::clips::sad()}});
    return figure;
}

/// Each level is played somewhere else, from a playroom to the fair by night.
void addPlace(Object& root, int level) {
    Object& place = root.addChild("Place");
    switch (std::clamp(level, 0, 6)) {
        case 0: kit::playroom(place, {.size = {8, 8}, .seed = 1}); break;
        case 1: kit::fairground(place, {.size = {10, 10}, .mood = kit::Mood::Day}); break;
        case 2:
            kit::playroom(place, {.size = {8, 8},
                                  .pattern = kit::Pattern::Checks,
                                  .floorColour = palette::pink,
                                  .wallColour = palette::sun,
                                  .seed = 4});
            break;
        case 3: kit::fairground(place, {.size = {10, 10}, .mood = kit::Mood::Sunset, .land = kit::Land::Autumn}); break;
        case 4: kit::fairground(place, {.size = {10, 10}, .land = kit::Land::Beach, .seed = 2}); break;
        case 5: kit::fairground(place, {.size = {10, 10}, .mood = kit::Mood::Night, .land = kit::Land::Snow}); break;
        default:
            kit::fairground(place, {.size = {10, 10}, .mood = kit::Mood::Sunset, .land = kit::Land::Sweets, .seed = 3});
            break;
    }
    Object& props = kit::scenery(place);
    kit::prop(props, kit::props::balloons, {.at = {-2.6f, 0, 3.4f}, .yaw = 20});
    kit::prop(props, kit::props::trophy, {.at = {-3.2f, 0, -0.8f}, .yaw = 30, .scale = 1.6f});
    kit::prop(props, kit::props::chair, {.at = {-1.0f, 0, 3.4f}, .yaw = 160});
}

}  // namespace

void addStage(Object& root, HandGameController& game, int level) {
    addPlace(root, level);
    Object& table = kit::prop(root, kit::props::table, {.at = kTableAt, .yaw = 90});
    game.table = table;

    kit::Figure& player = addCharacter(kit::playerFigure(root, {.at = kPlayerAt}), "Player");
    kit::Figure& bot =
        addCharacter(kit::figure(root, kit::Look::crowd(level + 2), {.at = kBotAt, .turn = {0, 180, 0}}), "Bot");
    game.animatorPlayer = player.animator();
    game.animatorBot = bot.animator();

    addDial(root, "PlayerDial", kPlayerDialAt);
    addDial(root, "BotDial", kBotDialAt);

    Object& eye = root.addChild("Camera", {.at = kEyeAt});
    eye.tag = Camera::kMainTag;
    eye.setRotation(maths::lookRotation(glm::normalize(Vec3(0, 1.5f, 1.4f) - kEyeAt)));
    auto& camera = eye.add<TableCamera>();
    camera.eye = eye.add<Camera>({.fieldOfView = 58});
    camera.playerMark = player.object();
    // The end of a match is watched at the bot's head height, with the player beside it.
    camera.botMark = bot.object().addChild("Head", {.at = {0, 1.2f, 0}});
    camera.endView = root.addChild("EndGameView", {.at = kEndEyeAt});
}

std::array<Ref<Object>, 2> dialPointers(Object& root) {
    return {root.find("PlayerDial/Pointer"), root.find("BotDial/Pointer")};
}

}  // namespace funfair::hand_game
