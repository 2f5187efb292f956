/*
 * Puts a game's description into the resource store under a path made from its id, where
 * findMinigame looks it up again.
 */
#include "shell/minigame.h"

#include "engine/scene/resources.h"
#include "shell/game_table.h"

namespace funfair {
namespace {

std::string pathOf(int id) {
    return fmt::format("Games/{}", id);
}

std::string ownerName(const Minigame& game) {
    return fmt::format("{} (game {})", game.title, game.id);
}

}  // namespace

std::string resourceOwner(int id) {
    const auto game = findMinigame(id);
    return game ? ownerName(*game) : fmt::format("game {}", id);
}

std::string coverAsset(int id) {
    return fmt::format("covers/{}.jpg", id);
}

void registerMinigame(const Minigame& game) {
    // Held to the end of the function, so that the description, the template and whatever
    // addResources adds all come under this game's claim.
    const resources::Claim claim(ownerName(game));
    resources::addValue(pathOf(game.id), game);
    const std::string_view path = game_table::templatePath(game.id);
    if (!path.empty()) resources::addTemplate(std::string(path), game.build);
    if (game.addResources) game.addResources();
}

std::shared_ptr<const Minigame> findMinigame(int id) {
    return resources::find<Minigame>(pathOf(id));
}

}  // namespace funfair
