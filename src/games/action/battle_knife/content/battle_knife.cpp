#include "games/action/battle_knife/content/parts.h"
#include "games/action/battle_knife/keys.h"
#include "kit/figures/clips.h"
#include "kit/figures/figure.h"
#include "kit/places/places.h"
#include "kit/places/props.h"
#include "kit/sound/sound.h"
#include "shell/minigame.h"
#include "shell/sound/audio_controller.h"

namespace funfair::battle_knife {
namespace {

ArenaCamera& addCamera(BattleKnife& game) {
    Object& eye = game.object().addChild("Camera");
    eye.tag = Camera::kMainTag;
    auto& camera = eye.add<ArenaCamera>();
    // High and steep, so that the floor's whole depth is in view between the band of grass for the thumb and the
    // counters at the top, and a foe near enough to throw at the player is seen; it follows the player from side to
    // side only as far as the fence.
    camera.followOffset = {0, 30, -21.5f};
    camera.angles = {59, 0, 0};
    camera.sideInset = 9;
    camera.nearInset = 100;
    camera.farInset = 100;
    game.mainCamera = eye.add<Camera>({.fieldOfView = 54});
    return camera;
}

void build(Object& root) {
    auto& game = root.add<BattleKnife>();
    game.player = addPlayer(root);
    game.botTemplate = buildBot;
    game.maps = arenas();
    game.followCamera = addCamera(game);
    game.soundSource = root.add<AudioSource>();
    game.winSound = kit::audioClip("hooray");
    game.music = kit::sound(root.addChild("Music"), "music_battle",
                            {.loop = true, .mute = !AudioController::isMusicOn(), .playOnEnable = true});
    addScreens(game);
}

/// Foam knives in flight over the first arena.
void buildCover(Object& root) {
    root.addChild("Camera", {.at = {0, 3.2f, -9}, .turn = {10, 0, 0}}).add<Camera>({.fieldOfView = 36});
    buildArenaBackdrop(root);
    addThrower(root, 0, {.at = {-2.4f, 0, 2}, .turn = {0, 125, 0}, .scale = Vec3(1.4f)});
    addThrower(root, 1, {.at = {2.6f, 0, 3}, .turn = {0, -125, 0}, .scale = Vec3(1.4f)});
    addThrower(root, 2, {.at = {6.5f, 0, 9}, .turn = {0, -150, 0}, .scale = Vec3(1.2f)});
    kit::prop(root, kit::props::foamKnife,
              {.at = {0.2f, 1.5f, 2.4f}, .yaw = 90, .scale = 1.7f, .colour = palette::coral, .castsShadow = false})
        .setLocalEuler({-30, 90, 0});
}

}  // namespace
}  // namespace funfair::battle_knife

namespace funfair::minigames {

Minigame battle_knife() {
    return {.id = 6,
            .title = "Battle Knife",
            .build = battle_knife::build,
            .cover = battle_knife::buildCover,
            .storedKeys = battle_knife::kStoredKeys};
}

}  // namespace funfair::minigames
