#include "engine/physics/collider.h"
#include "engine/text/emoji.h"
#include "games/action/perfect_match/content/parts.h"
#include "kit/effects/effects.h"
#include "kit/places/parts.h"
#include "kit/places/places.h"

namespace funfair::FallGuys {
namespace {

using kit::Model;

constexpr float kTileSize = 1.4f;
constexpr float kTileDepth = 0.32f;
constexpr float kPictureSize = 1.15f;
/// Where the player counts as standing on a square.
constexpr float kTriggerSize = 1.0f;
constexpr float kTriggerHeight = 1.2f;

constexpr float kLoseZoneY = -1.8f;
constexpr float kPlayArea = 40;
constexpr float kPoleHeight = 7.5f;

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

/// The trigger that ends a fall, the one that tells of the landing, and the pit's floor below both.
void addLoseZone(Object& parent) {
    Object& lose = parent.addChild("Lose", {.at = {0, kLoseZoneY, 0}});
    lose.tag = "Lose";
    lose.add<BoxCollider>({.size = {kPlayArea, 1, kPlayArea}, .trigger = true});
    Object& ground = parent.addChild("Ground", {.at = {0, kPitFloor + 0.4f, 0}});
    ground.tag = "Ground";
    ground.add<BoxCollider>({.size = {kPlayArea, 0.6f, kPlayArea}, .trigger = true});
}

/// Striped poles beyond the far corners of the grid, with bunting between them.
void addScaffold(Object& parent) {
    Object& still = kit::scenery(parent, "Scaffold");
    const float reach = kTileSpacing * kGridSide / 2 + 2.5f;
    const MeshPtr pole = kit::model("match pole", [](Model& m) {
        kit::parts::candyPole(m, 0.16f, kPoleHeight, palette::white);
        kit::parts::star(m, 0.35f, palette::sun).at(0, kPoleHeight + 0.3f, 0);
    });
    const Vec3 left(-reach, kPitFloor, reach);
    const Vec3 right(reach, kPitFloor, reach);
    kit::place(still, "Pole", pole, {.at = left}, palette::coral);
    kit::place(still, "Pole", pole, {.at = right}, palette::sky);
    kit::bunting(parent, left + Vec3(0, kPoleHeight, 0), right + Vec3(0, kPoleHeight, 0));
}

/// Soft balls to land in, far below the squares.
void addBallPit(Object& parent) {
    Object& still = kit::scenery(parent, "BallPit");
    RandomStream scatter(20);
    constexpr Colour kBalls[] = {palette::coral, palette::sky,    palette::sun,
                                 palette::grass, palette::violet, palette::pink};
    const MeshPtr balls = kit::model("match balls", [&](Model& m) {
        for (int i = 0; i < 160; ++i) {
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
        kit::effect(root, kit::effects::shatter, {.scale = 0.7f, .playOnEnable = true});
    };
}

}  // namespace funfair::FallGuys
