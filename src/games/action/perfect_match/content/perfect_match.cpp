#include "engine/physics/physics_settings.h"
#include "engine/render/camera.h"
#include "games/action/perfect_match/content/parts.h"
#include "kit/figures/figure.h"
#include "kit/places/places.h"
#include "shell/content/sounds.h"
#include "shell/minigame.h"

namespace funfair::FallGuys {
namespace {

void build(Object& root) {
    root.add<PhysicsSettings>({.apart = {{kRagdollLayer, {kCharacterLayer}}}});
    auto& game = root.add<PerfectMatchManager>();
    game.audioManager = shell::addAudioManager(root,
                                               {{"item_get", "notice"},
                                                {"Earthquake", "quake"},
                                                {"Explosion", "puff"},
                                                {"Woo_1", "ouch"},
                                                {"Woo_2", "hooray"},
                                                {"Woo_3", "scream"},
                                                {"Woo_4", "laugh"},
                                                {"Woo_6", "fall"},
                                                {"ConnectAllies", "bounce"},
                                                {"Punch1", "punch"},
                                                {"Punch2", "bonk"},
                                                {"sound_win", "applause"},
                                                {"sound_lose", "wrong"}},
                                               {{"GoatBgMusic", "music_match"}});
    addStage(game);
    addCast(game);
    addScreens(game);
}

/// Toys on a grid of fruit, one square already shaking loose.
void buildCover(Object& root) {
    root.addChild("Camera", {.at = {0, 3.2f, -6.5f}, .turn = {18, 0, 0}}).add<Camera>({.fieldOfView = 34});
    kit::fairground(root, {.at = {0, kPitFloor, 6}, .size = {24, 24}, .pattern = kit::Pattern::Dots});
    for (int i = 0; i < 4; ++i) {
        const Vec3 at(-2.4f + 1.6f * i, 0, 0.4f * (i % 2));
        kit::Figure& toy = kit::figure(root, i == 1 ? kit::Look{} : kit::Look::crowd(i),
                                       {.at = at, .turn = {0, 180 - at.x * 6, 0}, .scale = Vec3(1.1f)});
        toy.blinks = false;
        toy.addStates({{"Idle", i == 1 ? kit::clips::cheer() : kit::clips::pose(i)}});
    }
}

}  // namespace
}  // namespace funfair::FallGuys

namespace funfair::minigames {

Minigame perfect_match() {
    return {.id = 20, .title = "Perfect Match", .build = FallGuys::build, .cover = FallGuys::buildCover};
}

}  // namespace funfair::minigames
