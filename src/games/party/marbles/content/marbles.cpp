/*
 * Builds the game under a root object and describes it to the shell. The controller is made before
 * the field and the screens because both fill in its references, and the field comes first of
 * those two because it returns the ring that the screens take.
 */
#include "games/party/marbles/content/parts.h"
#include "games/party/marbles/keys.h"
#include "shell/content/sounds.h"
#include "shell/minigame.h"

namespace funfair::marbles {
namespace {

void build(Object& root) {
    shell::addAudioManager(root,
                           {{"Victory", "hooray"},
                            {"AppError", "wrong"},
                            {"gun_rifle_shot_04", "cannon"},
                            {"Throw", "throw"},
                            {"Land", "bounce"}},
                           {{"TugOfWarBgSound", "music_marbles"}});
    auto& game = root.add<MarblesController>();
    // The stored win picks the place: 0 before the first win, 1 after it, with other values
    // clamped into that range.
    const Ref<Object> handRing = addField(root, game, std::clamp(hasWonOnce.get(), 0, 1));
    addScreens(root, game, handRing);
}

}  // namespace
}  // namespace funfair::marbles

namespace funfair::minigames {

Minigame marbles() {
    return {.id = 3, .title = "Marbles", .build = marbles::build, .storedKeys = marbles::kStoredKeys};
}

}  // namespace funfair::minigames
