/*
 * Sets the minigame up for the shell, which gets its title, its empty list of stored keys and two
 * builder functions from the descriptor at the end. The play scene hangs on one FlipPaper
 * component: it is switched to tweened throws and given its sounds, then handed to the builders of
 * the duel and of the screens. The cover is a still scene of its own, with two posed figures, one
 * paper and no FlipPaper.
 */
#include "engine/render/camera.h"
#include "games/action/paper_flip/content/parts.h"
#include "games/action/paper_flip/keys.h"
#include "kit/figures/clips.h"
#include "kit/figures/figure.h"
#include "kit/places/places.h"
#include "shell/content/sounds.h"
#include "shell/minigame.h"

namespace funfair::paper_flip {
namespace {

void build(Object& root) {
    auto& game = root.add<FlipPaper>();
    // Each paper moves along a tweened path and the flip is drawn, so that a throw dead on flips most of the time.
    game.throwsByPhysics = false;
    // The first name of each pair is the one that playOneShot and play are called with, so it must
    // match those calls: "AppError" there stands for the sound "wrong".
    game.audio = shell::addAudioManager(root,
                                        {{"punch", "punch"},
                                         {"jump", "jump"},
                                         {"win", "applause"},
                                         {"AppError", "wrong"},
                                         {"paper_throw", "throw"},
                                         {"paper_collider", "flip"}},
                                        {{"bg_music", "music_paper_flip"}});
    addDuel(game);
    addScreens(game);
}

/// Two duellists over their papers.
void buildCover(Object& root) {
    root.addChild("Camera", {.at = {3.4f, 1.6f, -2.6f}, .turn = {14, -45, 0}}).add<Camera>({.fieldOfView = 40});
    kit::playroom(root, {.at = {0, 0, 1}, .size = {9, 9}, .pattern = kit::Pattern::Rings, .seed = 3});
    kit::Figure& player = kit::playerFigure(root, {.at = {0, 0, -1.1f}});
    player.addStates({{"Idle", kit::clips::pose(1)}});
    kit::Figure& bot = kit::figure(root, kit::Look::crowd(4), {.at = {0, 0, 1.1f}, .turn = {0, 180, 0}});
    bot.addStates({{"Idle", kit::clips::pose(3)}});
    addPaperModel(root.addChild("Paper", {.at = {0, 0.03f, 0}, .turn = {0, 20, 0}, .scale = {0.5f, 0.05f, 0.5f}}),
                  palette::coral);
}

}  // namespace
}  // namespace funfair::paper_flip

namespace funfair::minigames {

Minigame paper_flip() {
    return {.id = 15,
            .title = "Paper Flip",
            .build = paper_flip::build,
            .cover = paper_flip::buildCover,
            .storedKeys = paper_flip::kStoredKeys};
}

}  // namespace funfair::minigames
