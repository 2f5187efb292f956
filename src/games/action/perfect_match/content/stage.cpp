/*
 * Builds the place where the game is played: the grid of tiles with their pictures, the triggers
 * below it, and the fair and ball pit at the bottom. addStage runs the steps and records the
 * results in the game object: the tiles, one material for each picture, the surroundings and a
 * builder for bursts. Tile numbers tie it together, since tileAt turns one into a position and
 * addTileArt turns it into a picture and a colour.
 */
#include "engine/physics/collider.h"
#include "engine/text/emoji.h"
#include "games/action/perfect_match/content/parts.h"
#include "kit/effects/effects.h"
#include "kit/places/places.h"
#include "shell/game_host.h"

namespace funfair::perfect_match {
namespace {

using kit::Model;

// Less than kTileSpacing, so a crack of 1.6 - 1.5 = 0.1 is left between neighbouring squares.
constexpr float kTileSize = 1.5f;
constexpr float kTileDepth = 0.32f;
constexpr float kPictureSize = 1.25f;
/// Where the player counts as standing on a square.
constexpr float kTriggerSize = 1.3f;
constexpr float kTriggerHeight = 1.2f;

constexpr float kLoseZoneY = -1.8f;
constexpr float kPlayArea = 40;

struct Picture {
    const char* name;
    const char* emoji;
};

/// No name contains another, since a square matches by name.
constexpr Picture kPictures[] = {{"Apple", "🍎"}, {"Banana", "🍌"},    {"Grapes", "🍇"}, {"Cherry", "🍒"},
                                 {"Lemon", "🍋"}, {"Carrot", "🥕"}, {"Melon", "🍉"},  {"Strawberry", "🍓"}};

constexpr Colour kTileColours[] = {palette::sky, palette::pink, palette::sun, palette::grass};

/// The fair below the grid, one for each level in turn.
struct Scene {
    kit::Land land;
    kit::Mood mood;
    Colour floor;
};

constexpr Scene kScenes[] = {{kit::Land::Sweets, kit::Mood::Day, palette::sand},
                             {kit::Land::Meadow, kit::Mood::Day, palette::cream},
                             {kit::Land::Autumn, kit::Mood::Sunset, palette::sand},
                             {kit::Land::Beach, kit::Mood::Day, palette::cream},
                             {kit::Land::Snow, kit::Mood::Day, palette::violet.lighter(0.55f)}};

MaterialPtr pictureMaterial(const Picture& picture) {
    return makeMaterial(
        {.texture = text::emoji(picture.emoji), .blend = Blend::Alpha, .unlit = true, .name = picture.name});
}

void describeTile(Model& m) {
    m.block({kTileSize, kTileDepth, kTileSize}, palette::white, 0.12f).at(0, -kTileDepth, 0).dyed();
    m.block({kTileSize - 0.26f, 0.03f, kTileSize - 0.26f}, palette::cream, 0.08f).at(0, -0.02f, 0);
}

Tile& addTile(Object& group, int index) {
    Object& tile = addTileArt(group, tileAt(index), index);
    // The solid slab reaches from 0.32 below the top up to the top at 0, and the trigger fills the
    // 1.2 above it, so a character stands on the one and inside the other.
    tile.add<BoxCollider>({.size = {kTileSize, kTileDepth, kTileSize}, .centre = {0, -kTileDepth / 2, 0}});
    tile.add<BoxCollider>(
        {.size = {kTriggerSize, kTriggerHeight, kTriggerSize}, .centre = {0, kTriggerHeight / 2, 0}, .trigger = true});
    auto& area = tile.add<Tile>();
    // Found by name, so it relies on addTileArt calling its child Picture.
    area.picture = tile.findBelow("Picture")->get<MeshRenderer>();
    return area;
}

/// The trigger that ends a fall, the one that tells of the landing, and the pit's floor below both.
void addLoseZone(Object& parent) {
    // The box is 1 high and spans -2.3 to -1.3, clear above the Ground trigger at -3.3 to -2.7, so
    // a falling body enters this one first.
    Object& lose = parent.addChild("Lose", {.at = {0, kLoseZoneY, 0}});
    lose.tag = "Lose";
    lose.add<BoxCollider>({.size = {kPlayArea, 1, kPlayArea}, .trigger = true});
    Object& ground = parent.addChild("Ground", {.at = {0, kPitFloor + 0.4f, 0}});
    ground.tag = "Ground";
    ground.add<BoxCollider>({.size = {kPlayArea, 0.6f, kPlayArea}, .trigger = true});
}

/// Soft balls to land in, far below the squares.
void addBallPit(Object& parent) {
    Object& still = kit::scenery(parent, "BallPit");
    RandomStream scatter(20);
    constexpr Colour kBalls[] = {palette::coral, palette::sky,    palette::sun,
                                 palette::grass, palette::violet, palette::pink};
    const MeshPtr balls = kit::model("match balls", [&](Model& m) {
        for (int i = 0; i < 260; ++i) {
            const Vec2 at = scatter.insideCircle() * 7.6f;
            m.ball(scatter.range(0.24f, 0.34f), kBalls[i % std::size(kBalls)]).at(at.x, scatter.range(0, 0.2f), at.y);
        }
        m.torus(8, 0.45f, palette::blue).at(0, 0.1f, 0);
    });
    kit::place(still, "Balls", balls, {.at = {0, kPitFloor, 0}});
}

}  // namespace

Object& addTileArt(Object& parent, Vec3 at, int index) {
    // Each run of four tiles shifts the colours by one: tiles 0 to 3 take colours 0, 1, 2, 3 and
    // tiles 4 to 7 take 1, 2, 3, 0.
    Object& tile = kit::place(parent, "Tile", kit::model("match tile", describeTile), {.at = at},
                              kTileColours[(index + index / kGridSide) % std::size(kTileColours)].lighter(0.15f));
    Object& picture = tile.addChild("Picture", {.at = {0, 0.03f, 0}, .turn = {90, 0, 0}, .scale = Vec3(kPictureSize)});
    // Pictures repeat after eight tiles, so on the full grid of 16 each one appears twice.
    picture.add<MeshRenderer>({.mesh = Mesh::quad(),
                               .material = pictureMaterial(kPictures[index % std::size(kPictures)]),
                               .castsShadow = false});
    return tile;
}

// Takes 0 to 15: the 3x3 block comes first, then the column beside it with the far corner, then
// the rest of the last row. Tile 4 is column 1, row 1, at (-0.8, 0, -0.8); tile 10 is column 3,
// row 1, at (2.4, 0, -0.8); tile 14 is column 1, row 3, at (-0.8, 0, 2.4).
Vec3 tileAt(int index) {
    const int column = index < 9 ? index % 3 : (index < 13 ? 3 : index - 13);
    const int row = index < 9 ? index / 3 : (index < 13 ? index - 9 : 3);
    const float middle = (kGridSide - 1) / 2.0f;
    return {(column - middle) * kTileSpacing, 0, (row - middle) * kTileSpacing};
}

void addStage(PerfectMatchGame& game) {
    Object& root = game.object();
    Object& stage = root.addChild("Stage");
    Object& group = stage.addChild("Tiles");
    for (int i = 0; i < kGridSide * kGridSide; ++i) game.allTiles.emplace_back(addTile(group, i));
    // The pool and the tiles must draw on the same kPictures list, because the material's name is
    // what ties a drawn picture to its squares.
    for (const Picture& picture : kPictures) game.picturePool.push_back(pictureMaterial(picture));

    addLoseZone(stage);

    Object& place = stage.addChild("Place");
    // Level 1 takes the first scene, and level 6 comes round to it again.
    const Scene& scene = kScenes[(GameHost::instance->curGameLevel - 1) % std::size(kScenes)];
    // The floor runs far to the -z side, so that the camera, which follows the player to the pit's near rim, never
    // looks past its edge.
    kit::fairground(place, {.at = {0, kPitFloor, -3},
                            .size = {22, 40},
                            .mood = scene.mood,
                            .land = scene.land,
                            .pattern = kit::Pattern::Dots,
                            .colour = scene.floor,
                            .solid = true});
    addBallPit(place);
    game.environments.emplace_back(place);
    place.setActive(false);

    game.explosion = [](Object& root) {
        root.name = "Burst";
        kit::effect(root, kit::effects::shatter, {.scale = 0.7f, .playOnEnable = true});
    };
}

}  // namespace funfair::perfect_match
