// Paints each game's cover, the picture on its menu card, into a file among the assets. The build runs it, so that
// the menu shows pictures and never builds a scene for one: a scroll through the list then costs a file read a card,
// and leaves behind no memory that painting would have taken.

#include <filesystem>

#include "app/catalogue.h"
#include "engine/render/renderer.h"
#include "engine/scene/world.h"
#include "engine/storage/files.h"

namespace funfair {
namespace {

/// High enough that the gradients of a sky show no bands.
constexpr int kQuality = 90;

/// Gives how many files it changed.
int paintCovers(const std::filesystem::path& assets) {
    const World world;
    for (const CatalogueEntry& game : catalogue()) registerMinigame(game);
    int changed = 0;
    for (const CatalogueEntry& game : catalogue()) {
        if (!game.isInMenu()) continue;
        if (!game.cover) throw std::runtime_error(fmt::format("{} is in the menu but has no cover", game.title));
        const Sprite portrait = Texture::portrait(Minigame::kCoverWidth, Minigame::kCoverHeight, game.cover);
        const std::string bytes = headlessRenderer().paintPortrait(*portrait).encodeJpeg(kQuality);
        const std::filesystem::path path = assets / coverAsset(game.id);
        // Left alone when it is the same, so that what copies the assets copies only what changed.
        if (files::read(path) == bytes) continue;
        std::filesystem::create_directories(path.parent_path());
        files::write(path, bytes);
        ++changed;
    }
    return changed;
}

}  // namespace
}  // namespace funfair

int main(int count, char** arguments) {
    if (count != 2) {
        fmt::print(stderr, "usage: bake_covers ASSETS_FOLDER\n");
        return 2;
    }
    try {
        const int changed = funfair::paintCovers(arguments[1]);
        if (changed > 0) fmt::print("painted {} covers\n", changed);
        return 0;
    } catch (const std::exception& failure) {
        fmt::print(stderr, "bake_covers: {}\n", failure.what());
        return 1;
    }
}
