/*
 * Assembles the game's scene and its menu cover, and offers both as one Minigame. build creates
 * the objects and fills the manager's references; the manager introduces them to each other in its
 * own first frame, so what it reads there must be set by the time build returns. The cover has no
 * manager: it is a posed scene of figures on a piece of track.
 */
#include "games/action/run_away/content/parts.h"
#include "games/action/run_away/keys.h"
#include "kit/figures/clips.h"
#include "kit/figures/figure.h"
#include "kit/sound/sound.h"
#include "shell/content/sounds.h"
#include "shell/minigame.h"

namespace funfair::run_away {
namespace {

constexpr int kPursuers = 3;

CameraRig& addCamera(GameManager& game) {
    Object& eye = game.object().addChild("Camera");
    eye.tag = Camera::kMainTag;
    auto& camera = eye.add<CameraRig>();
    // Ahead of the runner by 13.5 and up by 11.5; the half turn in the angles makes it look back
    // at the runner and its pursuers.
    camera.offset = {0, 11.5f, 13.5f};
    camera.euler = {28, 180, 0};
    camera.eye = eye.add<Camera>({.fieldOfView = 65});
    return camera;
}

void build(Object& root) {
    shell::addSounds(root, {{"brumbleVantor", "laugh"}});
    auto& game = root.add<GameManager>();
    game.environments = environments();
    // Needs environments filled, since their count goes into currentMap. The manager picks the
    // track by the same call, so the wind-up belongs to the track that is played.
    const float windUp = windUpOf(currentMap(std::ssize(game.environments)));
    game.player = addPlayer(root);
    // The order of creation is the lane order: the manager puts pursuer i in lane i - 1.
    for (int i = 0; i < kPursuers; ++i) game.imposters.emplace_back(addImposter(root, i, windUp));
    game.endObstacle = addWall(root);
    game.cameraHandle = addCamera(game);
    game.sounds = shell::addAudioManager(
        root, {{"Slash", "bite"}, {"Death", "knockout"}, {"CrowdCheer", "cheer"}, {"Swipe", "whoosh"}});
    kit::sound(root.addChild("Music"), "music_run_away",
               {.loop = true, .mute = !AudioController::isMusicOn(), .playOnEnable = true});
    addScreens(game);
}

/// The runner looks back over its shoulder at the three pursuers at its heels.
void buildCover(Object& root) {
    root.addChild("Camera", {.at = {0.6f, 2.4f, 7}, .turn = {8, 180, 0}}).add<Camera>({.fieldOfView = 40});
    buildTrackBackdrop(root);
    kit::Figure& runner = kit::figure(root, {}, {.at = {0.8f, 0, 1.5f}, .turn = {0, 20, 0}, .scale = Vec3(1.2f)});
    runner.blinks = false;
    runner.addStates({{"Idle", kit::clips::run()}});
    const Vec3 places[] = {{-3.2f, 0, -3.5f}, {0.6f, 0, -5.5f}, {4.2f, 0, -4}};
    const SharedClip poses[] = {kit::clips::bite(), kit::clips::run(), kit::clips::roar()};
    for (int i = 0; i < kPursuers; ++i) {
        // Turns the outer two inward, towards the runner: at x -3.2 the yaw is 12.8 degrees, at
        // 4.2 it is -16.8.
        kit::Figure& pursuer = addPursuerFigure(root, i, {.at = places[i], .turn = {0, -places[i].x * 4, 0}});
        pursuer.addStates({{"Idle", poses[i]}});
    }
}

}  // namespace
}  // namespace funfair::run_away

namespace funfair::minigames {

Minigame run_away() {
    return {.id = 10,
            .title = "Run Away",
            .build = funfair::run_away::build,
            .cover = funfair::run_away::buildCover,
            .storedKeys = funfair::run_away::kStoredKeys};
}

}  // namespace funfair::minigames
