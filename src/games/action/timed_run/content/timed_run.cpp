/*
 * Assembles the scene of the timed run and its cover picture, and hands both to the shell as a
 * Minigame. The parts that build puts under the root find each other through their instances, and
 * Runner's first frame then chooses the sky and loads a course. The cover has no Runner, so no
 * course is loaded there.
 */
#include "games/action/timed_run/content/parts.h"
#include "games/action/timed_run/keys.h"
#include "kit/figures/clips.h"
#include "kit/places/places.h"
#include "shell/content/sounds.h"
#include "shell/minigame.h"

namespace funfair::timed_run {
namespace {

/// Following the runner from behind and above, as the camera's pose of play stands to the start.
const Vec3 kFollowOffset(0, 18, -22 - kStartZ);

void build(Object& root) {
    // Runner plays these sounds by the first name of each pair.
    shell::addAudioManager(root, {{"Win", "hooray"}, {"Hurt", "ouch"}, {"Shotgun", "cannon"}},
                           {{"BackGround", "music_timed_run"}});
    auto& game = root.add<GameManager>();
    game.courses = courses();
    game.courseHolder = root.addChild("Courses");

    auto& skies = root.add<SkyController>();
    // chooseSky indexes this list with 0, 1 or 2, so it needs three entries in this order.
    skies.skyMaterials = {kit::atmosphere(kit::Mood::Day), kit::atmosphere(kit::Mood::Sunset),
                          kit::atmosphere(kit::Mood::Night)};
    skies.groundColours = groundColours();
    addGrounds(root, skies);

    Runner& runner = addRunner(root);
    Object& eye = root.addChild("Camera");
    eye.tag = Camera::kMainTag;
    auto& camera = eye.add<RunnerCamera>();
    camera.target = runner.object();
    // Runner steps the camera through followRunner, before it moves itself.
    camera.following = FollowCamera::Following::Off;
    // With the runner at kStartZ, the camera's z is kStartZ + (-22 - kStartZ) = -22, where the
    // rise to the pose of play ends, so following starts without a jump.
    camera.offset = kFollowOffset;
    eye.add<Camera>({.fieldOfView = 60});
    addScreens(root);
}

/// The runner sprints for the finish between two sliding pads.
void buildCover(Object& root) {
    root.addChild("Camera", {.at = {kLaneX + 1, 3.5f, 44}, .turn = {12, 0, 0}}).add<Camera>({.fieldOfView = 40});
    Object& place = root.addChild("Place");
    auto& controller = place.add<SkyController>();
    addGrounds(place, controller);
    addSlider(root, {kLaneX - 2.5f, 0, 52}, 0, 2.4f);
    addSlider(root, {kLaneX + 3.5f, 0, 55}, 0, 2.4f);
    kit::Figure& runner = addRunnerFigure(root, {.at = {kLaneX + 0.5f, 0, 50}, .scale = Vec3(1.2f)});
    runner.blinks = false;
    // No Runner sets the speed here, so the run clip is given as the idle state.
    runner.addStates({{"Idle", kit::clips::run()}});
}

}  // namespace
}  // namespace funfair::timed_run

namespace funfair::minigames {

Minigame timed_run() {
    return {.id = 28,
            .title = "Timed Run",
            .build = funfair::timed_run::build,
            .cover = funfair::timed_run::buildCover,
            .storedKeys = funfair::timed_run::kStoredKeys};
}

}  // namespace funfair::minigames
