/*
 * Dresses the playroom for the level and sets up the player's toy. addRoom picks a look by level
 * and lays the same props in each, while addPlayer gives the figure its animations and a
 * Character, then hands that to the manager. Both place things by kPlayerAt, so the toy and its
 * rug move together.
 */
#include "games/party/memory_cards/content/parts.h"
#include "kit/effects/effects.h"
#include "kit/figures/figure.h"
#include "kit/places/places.h"

namespace funfair::memory_cards {
namespace {

// What differs from level to level; the room's size and its props are the same for all.
struct Look {
    kit::Mood mood;
    Colour wall;
    Colour floor;
    kit::Pattern pattern;
    Colour mat;
    int seed;
};

/// One for each level: a sunny nursery, a mint games room, and the same room by night-light.
const Look kLooks[] = {
    {kit::Mood::Indoors, Colour::hex(0x9fdcf2), Colour::hex(0xf0c58e), kit::Pattern::Planks, palette::pink, 7},
    {kit::Mood::Indoors, Colour::hex(0xb8ecc4), Colour::hex(0xe9d6f5), kit::Pattern::Tiles, palette::sky, 17},
    {kit::Mood::Night, Colour::hex(0xc7b6f2), Colour::hex(0xf0c58e), kit::Pattern::Planks, palette::orange, 27},
};

}  // namespace

void addRoom(Object& root, int level) {
    // A level outside the table takes the nearest look: -1 gives the first and 5 the last. The
    // cast makes the upper bound an int, as std::clamp needs all its arguments of one type.
    const Look& look = kLooks[std::clamp(level, 0, static_cast<int>(std::size(kLooks)) - 1)];
    kit::playroom(root, {.at = {0, 0, -2},
                         .size = {24, 22},
                         .mood = look.mood,
                         .pattern = look.pattern,
                         .floorColour = look.floor,
                         .wallColour = look.wall,
                         .seed = look.seed});
    Object& still = kit::scenery(root);
    // The play mat under the grid, as wide as the largest board and then some.
    kit::rug(still, {0, 0.005f, 0}, {5.6f, 6.6f}, look.mat, false);
    kit::rug(still, kPlayerAt + Vec3(0, 0.005f, 0), {3, 3}, palette::sun);
    kit::prop(still, kit::props::toyBox, {.at = {-4.6f, 0, 2.4f}, .yaw = 20});
    kit::prop(still, kit::props::blockTower, {.at = {4.4f, 0, 2.8f}});
    kit::prop(still, kit::props::teddy, {.at = {-5.2f, 0, -3.6f}, .yaw = 60});
    kit::prop(still, kit::props::dice, {.at = {3.6f, 0, -2.6f}, .yaw = 30});
    kit::prop(still, kit::props::books, {.at = {-3.4f, 0, -6.8f}, .yaw = -15});
    kit::prop(still, kit::props::spinningTop, {.at = {-4.2f, 0, -8.6f}});
}

void addPlayer(GameManager& game, Object& root) {
    kit::Figure& figure = kit::playerFigure(root, {.at = kPlayerAt, .turn = {0, 180, 0}, .scale = Vec3(kPlayerScale)});
    // Character plays "Idle" and "Dead" by name, so these must match its strings exactly.
    figure.addStates({{"Idle", kit::clips::idle()}, {"Dance1", kit::clips::dance(0)}, {"Dead", kit::clips::death()}});
    figure.object().find("Marker")->setActive(false);
    auto& character = figure.object().add<Character>();
    // Character has no animator or burst of its own, so both are wired here before the manager
    // receives it.
    character.animator = figure.animator();
    character.deathFx = kit::effect(figure.object(), kit::effects::stars, {.at = {0, 1, 0}});
    game.player = character;
}

}  // namespace funfair::memory_cards
