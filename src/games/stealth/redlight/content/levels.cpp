#include "engine/physics/collider.h"
#include "games/stealth/redlight/content/parts.h"
#include "kit/places/places.h"

namespace funfair::HideAndSeek {
namespace {

namespace props = kit::props;
using kit::Land;
using kit::Mood;

constexpr float kWidth = 36;
constexpr float kBackZ = -72;
constexpr float kFrontZ = 22;

const Vec2 kCell(2, 4);
/// Where the top row of a map lies.
constexpr float kFirstRowZ = -10;

struct Layout {
    Land land;
    Mood mood;
    /// What 'o' and '#' stand for.
    const kit::Prop& single;
    const kit::Prop& wall;
    /// Seen from above, with the finish at the top. The player starts below the middle.
    std::array<std::string_view, 10> map;
};

// clang-format off
const Layout kLayouts[] = {
    {Land::Meadow, Mood::Day, props::barrel, props::hayBale, {
        "..................",
        "..##..o....o..##..",
        "..................",
        "....o.......##....",
        "..................",
        ".o...##....o....o.",
        "..................",
        "......o....##.....",
        "..................",
        ".................."}},
    {Land::Autumn, Mood::Sunset, props::pumpkin, props::crate, {
        "...o....##....o...",
        "..................",
        ".##..o......o..##.",
        "..................",
        "....##..o..##.....",
        "..................",
        "..o....o..o....o..",
        "..................",
        "........##........",
        ".................."}},
    {Land::Beach, Mood::Day, props::rock, props::barrel, {
        "..o..###..###..o..",
        "..................",
        "..................",
        "###..o.####.o..###",
        "..................",
        "..................",
        "..#####....#####..",
        "..................",
        "....o..####..o....",
        ".................."}},
    {Land::Snow, Mood::Day, props::snowman, props::present, {
        "####..######..####",
        "..................",
        "...o...o..o...o...",
        "..................",
        "#..#####..#####..#",
        "..................",
        ".....o..o...o.....",
        "..................",
        "####..######..####",
        ".................."}},
    {Land::Sweets, Mood::Night, props::toadstool, props::cupcake, {
        "##..###..###..####",
        "..................",
        "..o...o....o...o..",
        "..................",
        "######..###..#####",
        "..................",
        "...###.o.###..o...",
        "..................",
        "###..#####..######",
        ".................."}},
};
// clang-format on

/// Fills its cell from side to side, unless it would then be tall enough to hide the player.
void addObstacle(Object& parent, const kit::Prop& kind, Vec3 at) {
    constexpr float kTallest = 2.2f;
    const Vec3 size = kit::propBounds(kind).size();
    const float scale = std::min(0.95f * kCell.x / size.x, kTallest / size.y);
    kit::prop(parent, kind, {.at = at, .yaw = 180, .scale = scale, .solid = true});
}

void buildLayout(Object& root, const Layout& layout) {
    root.name = "Layout";
    const Vec3 middle(0, 0, (kBackZ + kFrontZ) / 2);
    const float length = kFrontZ - kBackZ;
    kit::fairground(root, {.at = middle, .size = {kWidth, length}, .mood = layout.mood, .land = layout.land});

    Object& obstacles = kit::scenery(root, "Obstacles");
    obstacles.setLayer(kObstacleLayer);
    for (const float side : {-1.0f, 1.0f}) {
        obstacles.add<BoxCollider>({.size = {2, 4, length}, .centre = middle + axis::right * side * (kWidth / 2 + 1)});
    }
    for (int row = 0; row < std::ssize(layout.map); ++row) {
        for (int column = 0; column < std::ssize(layout.map[row]); ++column) {
            const Vec3 at((column + 0.5f) * kCell.x - kWidth / 2, 0, kFirstRowZ - row * kCell.y);
            const char mark = layout.map[row][column];
            if (mark == 'o') addObstacle(obstacles, layout.single, at);
            if (mark == '#') addObstacle(obstacles, layout.wall, at);
        }
    }
}

}  // namespace

std::vector<Template> layouts() {
    std::vector<Template> all;
    for (const Layout& layout : kLayouts) all.emplace_back([&layout](Object& root) { buildLayout(root, layout); });
    return all;
}

}  // namespace funfair::HideAndSeek
