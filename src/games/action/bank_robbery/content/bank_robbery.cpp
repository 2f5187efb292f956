/*
 * Puts together the playable scene and the cover picture of the minigame, and returns both
 * builders with its number and title. `build` creates the game component first and then stores the
 * rivals, player, camera and sounds in it as they are added. The screens come last, since they
 * need the finished player.
 */
#include "engine/render/camera.h"
#include "games/action/bank_robbery/content/parts.h"
#include "games/action/bank_robbery/keys.h"
#include "kit/sound/sound.h"
#include "shell/minigame.h"
#include "shell/sound/audio_controller.h"

namespace funfair::bank_robbery {
namespace {

// Also the player's number: rivals are 0 and 1, so the player is 2.
constexpr int kRivals = 2;

/// By number: the sounds of the level, each on its own source. 0, 2 and 6 are not played.
void addSounds(BankRobbery& game) {
    Object& holder = game.object().addChild("Sounds");
    auto& audio = holder.add<Sounds>();
    // The position is the sound's number. The blank at 8 keeps the later ones in place, and the
    // loop fills that slot with the music.
    const char* const names[] = {"click", "win",      "click", "pop",    "coins", "coin",
                                 "click", "knockout", "",      "hooray", "lose"};
    for (int i = 0; i < std::ssize(names); ++i) {
        Object& source = holder.addChild(fmt::format("Sound{}", i));
        if (i == 8) {
            // The music starts muted when it is turned off in the settings, but its voice exists
            // either way.
            audio.voices.emplace_back(kit::sound(
                source, "music_bank_robbery", {.volume = 0.3f, .loop = true, .mute = !AudioController::isMusicOn()}));
        } else {
            audio.voices.emplace_back(kit::sound(source, names[i]));
        }
    }
    game.sounds = audio;
}

void build(Object& root) {
    auto& game = root.add<BankRobbery>();
    game.playSeconds = 60;
    game.countSeconds = 3;
    addStreet(game, root);
    Object& entrance = root.addChild("Entrance", {.at = {0, 0, kEntranceZ}});
    Object& robbers = root.addChild("Robbers");
    for (int i = 0; i < kRivals; ++i) game.rivals.emplace_back(addRival(robbers, i, i, entrance));
    PlayerRobber& player = addPlayer(robbers, kRivals);
    game.player = player;
    Object& eye = root.addChild("Camera");
    eye.tag = Camera::kMainTag;
    // Wide enough to see a car coming along the road before it is at the player.
    eye.add<Camera>({.fieldOfView = 66});
    game.camera = eye.add<LookAheadCamera>();
    game.camera->northLeadEndZ = kBankFrontZ;
    addSounds(game);
    addScreens(game, player);
}

/// The robbers make off with their sacks from the bank.
void buildCover(Object& root) {
    // The cover has a camera and posed figures of its own and no game component, so nothing is
    // played in it.
    root.addChild("Camera", {.at = {0, 6, -13}, .turn = {18, 0, 0}}).add<Camera>({.fieldOfView = 42});
    buildStreetBackdrop(root);
    addPoser(root, 0, {.at = {0, 0, -4}, .turn = {0, 200, 0}, .scale = Vec3(1.4f)});
    addPoser(root, 1, {.at = {-3.4f, 0, -2}, .turn = {0, 160, 0}, .scale = Vec3(1.3f)});
    addPoser(root, 2, {.at = {3.5f, 0, -1.5f}, .turn = {0, 210, 0}, .scale = Vec3(1.3f)});
}

}  // namespace
}  // namespace funfair::bank_robbery

namespace funfair::minigames {

Minigame bank_robbery() {
    return {.id = 16,
            .title = "Bank Robbery",
            .build = bank_robbery::build,
            .cover = bank_robbery::buildCover,
            .storedKeys = bank_robbery::kStoredKeys};
}

}  // namespace funfair::minigames
