/*
 * Builds the memory game's scene and its cover picture, and registers both with the shell as a
 * minigame. build adds the GameManager first, because the later steps fill in its sounds, camera,
 * card faces and player. The cover has no manager and uses cards made only for show.
 */
#include "engine/render/camera.h"
#include "games/party/memory_cards/content/parts.h"
#include "games/party/memory_cards/keys.h"
#include "kit/figures/figure.h"
#include "kit/sound/sound.h"
#include "shell/minigame.h"

namespace funfair::memory_cards {
namespace {

void build(Object& root) {
    auto& game = root.add<GameManager>();
    game.audioSource = kit::sound(root, "pop");
    game.match = kit::audioClip("correct");
    game.winSound = kit::audioClip("hooray");
    game.loseSound = kit::audioClip("alarm");
    game.bite = kit::audioClip("bite");
    game.music = kit::sound(root.addChild("Music"), "music_cards", {.loop = true});

    Object& eye = root.addChild("Camera");
    eye.tag = Camera::kMainTag;
    eye.add<Camera>({.fieldOfView = 60});
    game.cameraHandle = eye.add<CameraRig>();

    // Turns the row count into a level counted from 0: three rows give 0 and five give 2.
    addRoom(root, GameManager::rowCount() - 3);
    game.cardHolder = root.addChild("Cards");
    // Adds only a builder for each face to the manager's list; no card is made here.
    addCardFaces(game);
    addPlayer(game, root);
    addScreens(game, root);
}

/// A few cards on the mat, two of them turned up to show a pair, and the player pleased about it.
void buildCover(Object& root) {
    root.addChild("Camera", {.at = {0.6f, 3.6f, -4.6f}, .turn = {34, 0, 0}}).add<Camera>({.fieldOfView = 34});
    addRoom(root, 0);
    Object& cards = root.addChild("Cards", {.at = {-0.6f, 0, 0}});
    // Each id from 0 to 3 appears twice. Places 1 and 3 both hold id 1, so the two cards turned up
    // below are a true pair.
    const int ids[] = {0, 1, 2, 1, 3, 0, 2, 3};
    for (int i = 0; i < std::ssize(ids); ++i) {
        // Four to a row, centred on the holder: card 5 has column 1 and row 1, so it lies at x
        // -0.5, z 0.5. The division is between whole numbers and must stay so to give the row.
        addCardForShow(cards, ids[i], {static_cast<float>(i % 4) - 1.5f, 0, static_cast<float>(i / 4) - 0.5f},
                       i == 1 || i == 3);
    }
    kit::Figure& player = kit::playerFigure(root, {.at = {2.7f, 0, -0.6f}, .turn = {0, 210, 0}});
    player.object().find("Marker")->setActive(false);
    player.blinks = false;
    player.addStates({{"Idle", kit::clips::cheer()}});
}

}  // namespace
}  // namespace funfair::memory_cards

namespace funfair::minigames {

Minigame memory_cards() {
    return {.id = 7,
            .title = "Memory Cards",
            .build = funfair::memory_cards::build,
            .cover = funfair::memory_cards::buildCover,
            .storedKeys = funfair::memory_cards::kStoredKeys};
}

}  // namespace funfair::minigames
