/*
 * Puts the level together from a course maker, a runner, a camera and screens, joins them by
 * references, and hands the shell its builder in one entry with the cover's. The cover poses a
 * figure beside a tilted pendulum and gives it no Runner component, so it follows no waypoints.
 */
#include "games/action/road_runner/content/parts.h"
#include "games/action/road_runner/hazards.h"
#include "kit/figures/figure.h"
#include "shell/content/sounds.h"
#include "shell/minigame.h"

namespace funfair::road_runner {
namespace {

void build(Object& root) {
    shell::addAudioManager(root, {{"Win", "hooray"}, {"Hurt", "ouch"}, {"Jump", "bounce"}, {"Coin", "coin"}},
                           {{"BackGround", "music_road_runner"}});
    auto& map = root.addChild("Map").add<CourseMaker>();
    map.courseTemplates = courses();
    Runner& runner = addRunner(root);
    // The camera needs the runner to follow, and the course maker needs `eye` before it makes a
    // course, since the billboards take it as their target.
    map.eye = addCamera(root, runner).object();
    addScreens(root, map, runner);
}

/// The runner ducks past a swinging pendulum on the first stretch.
void buildCover(Object& root) {
    root.addChild("Camera", {.at = {1.2f, 3.2f, -2.5f}, .turn = {16, -8, 0}}).add<Camera>({.fieldOfView = 40});
    buildFirstStretch(root);
    Object& pendulum = root.addChild("Pendulum", {.at = {0, 0, 9}});
    addPiece(pendulum, Piece::Pendulum, {});
    pendulum.findBelow("Spinner")->setLocalEuler({0, 0, 35});
    kit::Figure& runner = addRunnerFigure(root, {.at = {-0.6f, 0, 4.5f}, .turn = {0, 10, 0}, .scale = Vec3(1.2f)});
    runner.blinks = false;
    runner.addStates({{"Idle", kit::clips::run()}});
}

}  // namespace
}  // namespace funfair::road_runner

namespace funfair::minigames {

Minigame road_runner() {
    return {.id = 13,
            .title = "Road Runner",
            .build = funfair::road_runner::build,
            .cover = funfair::road_runner::buildCover};
}

}  // namespace funfair::minigames
