/*
 * Assembles the race's scene and the still picture for its cover, and hands both to the shell as
 * functions in a Minigame, so that describing the game builds nothing. The race is tied together
 * by a GameManager and a LevelManager that share one player, while the cover is posed without
 * either.
 */
#include "engine/physics/physics_settings.h"
#include "games/stealth/redlight/content/parts.h"
#include "games/stealth/redlight/keys.h"
#include "games/stealth/redlight/race_camera.h"
#include "kit/figures/clips.h"
#include "kit/figures/figure.h"
#include "kit/places/places.h"
#include "shell/minigame.h"
#include "shell/util/clear_sight.h"

namespace funfair::redlight {
namespace {

// Starts 15 units behind the player, who waits at kStartZ - 13.
Camera& addCamera(Object& root, Object& target) {
    Object& eye = root.addChild("Camera", {.at = {0, 7.5f, kStartZ - 28}, .turn = {14, 0, 0}});
    // When Camera::main() finds none, runners' names stay hidden and CaughtMarks places nothing.
    eye.tag = Camera::kMainTag;
    auto& camera = eye.add<RaceCamera>();
    camera.target = target;
    // High enough over the runner's shoulder that what stands just ahead of it shows above it, not behind it.
    camera.offset = {0, 10.2f, -7.8f};
    camera.trail.lag = Vec3(0.2f);
    camera.playAngles = {25, 0, 0};
    camera.keepInView = {0, 6, kDollZ};
    auto& sight = eye.add<ClearSight>();
    sight.target = target;
    sight.sightPoints = {{0, 0.5f, 0}, {0, 1.3f, 0}};
    return eye.add<Camera>({.fieldOfView = 78});
}

// The player comes before the camera, which follows it, and before the list of words, which are
// its own.
void build(Object& root) {
    root.add<PhysicsSettings>({.apart = {{kRunnerLayer, {kRunnerLayer}}}});
    auto& game = root.add<GameManager>();
    game.durationMoveByTurn = 3;

    auto& level = root.addChild("Level").add<LevelManager>();
    level.levels = layouts();
    level.player = game.player = addPlayer(root);
    game.camera = addCamera(root, game.player->object());
    // A runner's name gives way to these words; a hidden one has no place on the screen and so
    // covers nothing. The rivals' own words are looked up through the level instead.
    game.fieldWords.push_back(game.player->bumpWord);
    game.fieldWords.push_back(game.player->lastStepWord);
    game.fieldWords.push_back(game.player->stillWord);
    game.fieldWords.push_back(game.player->invisibleWord);
    game.fieldWords.push_back(game.player->caughtWord);
    addCrowd(game, level);
    addField(game, level);
    addScreens(game);
    keepWordsApart(root);
}

/// Runners frozen in mid-pose, under the doll's eye.
void buildCover(Object& root) {
    root.addChild("Camera", {.at = {0, 1.9f, -8}, .turn = {-2, 0, 0}}).add<Camera>({.fieldOfView = 36});
    kit::fairground(root, {.at = {0, 0, 12}, .size = {36, 50}});
    addDoll(root, {4, 0, 30});

    const Vec3 places[] = {{-1.3f, 0, 2}, {-4.2f, 0, 4}, {-3.4f, 0, 7.5f}, {4.6f, 0, 5}, {8.2f, 0, 7}, {-7.8f, 0, 6}};
    for (int i = 0; i < std::ssize(places); ++i) {
        const kit::Look look = i == 0 ? kit::Look{} : kit::Look::crowd(i);
        // The further aside, the further from 180 degrees: x = 8.2 gives 212.8, x = -7.8 gives
        // 148.8.
        kit::Figure& runner =
            kit::figure(root, look, {.at = places[i], .turn = {0, 180 + places[i].x * 4, 0}, .scale = Vec3(1.4f)});
        // A blink would break the frozen pose.
        runner.blinks = false;
        runner.addStates({{"Idle", kit::clips::pose(i)}});
    }
}

}  // namespace

}  // namespace funfair::redlight

namespace funfair::minigames {

Minigame redlight() {
    return {.id = 1,
            .title = "Red Light",
            .build = redlight::build,
            .cover = redlight::buildCover,
            .storedKeys = redlight::kStoredKeys};
}

}  // namespace funfair::minigames
