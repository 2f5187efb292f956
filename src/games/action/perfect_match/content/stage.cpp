#include "engine/physics/collider.h"
#include "engine/text/emoji.h"
#include "games/action/perfect_match/content/parts.h"
#include "kit/effects/effects.h"
#include "kit/places/parts.h"
#include "kit/places/places.h"
#include "kit/widgets/text.h"

namespace funfair::FallGuys {
namespace {

using kit::Model;

constexpr float kTileSize = 1.5f;
constexpr float kTileDepth = 0.32f;
constexpr float kPictureSize = 1.2f;
/// Where the player counts as standing on a square.
constexpr float kTriggerSize = 1.0f;
constexpr float kTriggerHeight = 1.2f;

constexpr float kLoseZoneY = -1.8f;
constexpr float kPlayArea = 40;
constexpr float kPoleHeight = 7.5f;
constexpr Vec3 kSignAt{0, 2.4f, 4.6f};

struct Picture {
    const char* name;
    const char* emoji;
};

/// No name contains another, since a square matches by name.
constexpr Picture kPictures[] = {{"Apple", "🍎"}, {"Banana", "🍌"},    {"Grapes", "🍇"}, {"Cherry", "🍒"},
                                 {"Lemon", "🍋"}, {"Carrot", "🥕"}, {"Melon", "🍉"},  {"Strawberry", "🍓"}};

constexpr Colour kTileColours[] = {palette::sky, palette::pink, palette::sun, palette::grass};

MaterialPtr pictureMaterial(const Picture& picture) {
    return makeMaterial(
        {.texture = text::emoji(picture.emoji), .blend = Blend::Alpha, .unlit = true, .name = picture.name});
}

void describeTile(Model& m) {
    m.block({kTileSize, kTileDepth, kTileSize}, palette::white, 0.12f).at(0, -kTileDepth, 0).dyed();
    m.block({kTileSize - 0.22f, 0.03f, kTileSize - 0.22f}, palette::cream, 0.08f).at(0, -0.02f, 0);
}

StandArea& addTile(Object& group, int index) {
    Object& tile = kit::place(group, "Tile", kit::model("match tile", describeTile), {.at = tileAt(index)},
                              kTileColours[(index + index / kGridSide) % std::size(kTileColours)].lighter(0.15f));
    tile.add<BoxCollider>({.size = {kTileSize, kTileDepth, kTileSize}, .centre = {0, -kTileDepth / 2, 0}});
    tile.add<BoxCollider>(
        {.size = {kTriggerSize, kTriggerHeight, kTriggerSize}, .centre = {0, kTriggerHeight / 2, 0}, .trigger = true});
    auto& area = tile.add<StandArea>();
    Object& picture = tile.addChild("Picture", {.at = {0, 0.03f, 0}, .turn = {90, 0, 0}, .scale = Vec3(kPictureSize)});
    area.m_Mesh = picture.add<MeshRenderer>({.mesh = Mesh::quad(), .castsShadow = false});
    return area;
}

/// A board on two striped poles beyond the grid, which holds up the picture to find.
void addSign(PerfectMatchManager& game, Object& parent) {
    Object& sign =
        kit::place(parent, "Sign",
                   kit::model("match sign",
                              [](Model& m) {
                                  m.box({2.6f, 2.1f, 0.2f}, palette::violet, 0.2f);
                                  m.box({2.2f, 1.7f, 0.1f}, palette::cream, 0.12f).at(0, 0, -0.08f);
                                  for (const float side : {-1.0f, 1.0f}) {
                                      kit::parts::candyPole(m, 0.12f, 7.2f, palette::coral).at(side * 1.45f, -7, 0);
                                      kit::parts::star(m, 0.3f).at(side * 1.45f, 0.35f, 0);
                                  }
                              }),
                   {.at = kSignAt});
    Object& shown = sign.addChild("Target");
    Object& picture = shown.addChild("Picture", {.at = {0, 0, -0.16f}, .scale = Vec3(1.5f)});
    game.m_MeshRequire = picture.add<MeshRenderer>({.mesh = Mesh::quad(), .castsShadow = false});
    kit::worldText(sign, "FIND", {.at = {0, 1.35f, -0.1f}, .size = 0.4f, .colour = palette::sun, .facesCamera = false});
}

/// The trigger that ends a fall, the one that tells of the landing, and the pit's floor below both.
void addLoseZone(Object& parent) {
    Object& lose = parent.addChild("Lose", {.at = {0, kLoseZoneY, 0}});
    lose.tag = "Lose";
    lose.add<BoxCollider>({.size = {kPlayArea, 1, kPlayArea}, .trigger = true});
    Object& ground = parent.addChild("Ground", {.at = {0, kPitFloor + 0.4f, 0}});
    ground.tag = "Ground";
    ground.add<BoxCollider>({.size = {kPlayArea, 0.6f, kPlayArea}, .trigger = true});
}

/// Striped poles that seem to hold the grid up, with bunting between them.
void addScaffold(Object& parent) {
    Object& still = kit::scenery(parent, "Scaffold");
    const float reach = kTileSpacing * kGridSide / 2 + 0.5f;
    const Vec3 corners[] = {{-reach, 0, -reach}, {reach, 0, -reach}, {reach, 0, reach}, {-reach, 0, reach}};
    const MeshPtr pole = kit::model("match pole", [](Model& m) {
        kit::parts::candyPole(m, 0.16f, kPoleHeight, palette::white);
        kit::parts::star(m, 0.35f, palette::sun).at(0, kPoleHeight + 0.3f, 0);
    });
    for (int i = 0; i < 4; ++i) {
        kit::place(still, "Pole", pole, {.at = corners[i] + Vec3(0, kPitFloor, 0)}, kTileColours[i]);
        if (i < 2) continue;
        kit::bunting(parent, corners[i] + Vec3(0, kPitFloor + kPoleHeight, 0),
                     corners[(i + 1) % 4] + Vec3(0, kPitFloor + kPoleHeight, 0));
    }
    kit::bunting(parent, corners[1] + Vec3(0, kPitFloor + kPoleHeight, 0),
                 corners[2] + Vec3(0, kPitFloor + kPoleHeight, 0));
}

/// Soft balls to land in, far below the squares.
void addBallPit(Object& parent) {
    Object& still = kit::scenery(parent, "BallPit");
    RandomStream scatter(20);
    constexpr Colour kBalls[] = {palette::coral, palette::sky,    palette::sun,
                                 palette::grass, palette::violet, palette::pink};
    const MeshPtr balls = kit::model("match balls", [&](Model& m) {
        for (int i = 0; i < 90; ++i) {
            const Vec2 at = scatter.insideCircle() * 7.5f;
            m.ball(scatter.range(0.22f, 0.32f), kBalls[i % std::size(kBalls)]).at(at.x, 0.1f, at.y);
        }
        m.torus(8, 0.45f, palette::blue).at(0, 0.1f, 0);
    });
    kit::place(still, "Balls", balls, {.at = {0, kPitFloor, 0}});
}

}  // namespace

Vec3 tileAt(int index) {
    const int column = index < 9 ? index % 3 : (index < 13 ? 3 : index - 13);
    const int row = index < 9 ? index / 3 : (index < 13 ? index - 9 : 3);
    const float middle = (kGridSide - 1) / 2.0f;
    return {(column - middle) * kTileSpacing, 0, (row - middle) * kTileSpacing};
}

void addStage(PerfectMatchManager& game) {
    Object& root = game.object();
    Object& stage = root.addChild("Stage");
    Object& group = stage.addChild("Tiles");
    for (int i = 0; i < kGridSide * kGridSide; ++i) game.m_ListStandAreaTotal.emplace_back(addTile(group, i));
    for (const Picture& picture : kPictures) game.m_PoolMat.push_back(pictureMaterial(picture));

    addSign(game, stage);
    addLoseZone(stage);

    Object& place = stage.addChild("Place");
    kit::fairground(place, {.at = {0, kPitFloor, 4},
                            .size = {22, 26},
                            .mood = kit::Mood::Day,
                            .land = kit::Land::Sweets,
                            .pattern = kit::Pattern::Dots,
                            .colour = palette::sand,
                            .solid = true});
    addScaffold(place);
    addBallPit(place);
    game.m_ListEnvironment.emplace_back(place);
    place.setActive(false);

    game.m_FxExplosion = [](Object& root) {
        root.name = "Burst";
        kit::effect(root, kit::effects::shatter, {.playOnEnable = true});
        kit::effect(root, kit::effects::stars, {.at = {0, 0.2f, 0}, .playOnEnable = true});
    };
}

}  // namespace funfair::FallGuys
