/*
 * Works out a level's grid, picture count and choosing time from its number, with fixed values for
 * the guided level.
 */
#include "games/action/perfect_match/level_config.h"

namespace funfair::perfect_match {
namespace {

constexpr int kSmallGrid = 9;
constexpr int kLargeGrid = 16;
/// Up to here the small grid is used.
constexpr int kLastSmallLevel = 3;
const Vec3 kSmallGridAt(0.8f, 0, 0.3f);

constexpr int kFewestPictures = 4;
constexpr float kLongestChoice = 2.5f;
/// Lost every second level.
constexpr float kChoiceStep = 0.5f;

}  // namespace

LevelConfig tutorialConfig() {
    return {kSmallGrid, kSmallGridAt, kFewestPictures, kLongestChoice};
}

LevelConfig levelConfig(int level, int poolSize) {
    const bool small = level <= kLastSmallLevel;
    // Level 5 with a pool of 10 gets 16 tiles, min(max(6, 4), 10) = 6 pictures and 2.5 - 0.5 * 2 =
    // 1.5 seconds. A pool smaller than 4 overrides the least count, and from level 10 the time
    // stays at 0.
    return {.tiles = small ? kSmallGrid : kLargeGrid,
            .groupAt = small ? kSmallGridAt : Vec3(0),
            .pictures = std::min(std::max(level + 1, kFewestPictures), poolSize),
            .chooseSeconds = std::max(0.0f, kLongestChoice - kChoiceStep * static_cast<float>(level / 2))};
}

}  // namespace funfair::perfect_match
