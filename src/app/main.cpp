/*
 * Runs the game on the desktop: it turns the command line into settings for the world, the device
 * and the host, boots the app and enters the host's loop. What boot needs is prepared before it is
 * called, and a failure at any of these steps ends in main as one line and an exit code.
 */
#include <cstdio>
#include <random>

#include "app/app.h"
#include "desktop/command_line/command_line.h"
#include "desktop/host/host.h"
#include "engine/input/input.h"
#include "engine/render/renderer.h"
#include "engine/scene/world.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/settings.h"
#include "kit/palette.h"
#include "platform/device.h"

namespace funfair {
namespace {

/// Serves `--game`: waits for start-up to end, opens the game and goes.
class GameOpener : public Component {
public:
    explicit GameOpener(const CatalogueEntry& game) : game_(game) {}

private:
    void onFrame() override {
        // Tried again on each frame, since the game host and menu are there only once start-up has
        // finished.
        if (!app::isStartUpOver()) return;
        object().destroy();
        app::open(game_);
    }

    // Refers into the catalogue's own list, which must therefore not be replaced while this waits.
    const CatalogueEntry& game_;
};

void play(int argc, char** argv) {
    std::string data, device, ads, game, quality;
    std::uint64_t seed = std::random_device()();
    bool debugKeys = false;

    desktop::CommandLine line("funfair",
                              "A fairground of short games. Play with the mouse; the arrow keys work a stick.");
    line.option("--data", "DIR", data, "Where progress is kept (default: funfair, in your data folder)");
    line.option("--device", "FILE", device, "A JSON description of the device and its outside services");
    line.choice("--ads", {"all", "rewarded", "none"}, ads,
                "Which stand-in advertisements are served (default: rewarded)");
    line.option("--game", "NAME", game, "Open this game straight after start-up");
    line.option("--seed", "N", seed, "The seed of all luck (default: a new one each time)");
    line.choice("--quality", {"high", "low"}, quality, "How well to draw (default: low only without a GPU)");
    line.flag("--debug-keys", debugKeys, "Let the games see their debugging keys");
    // Help has been printed, so play returns normally and the exit code is 0.
    if (!line.parse(argc, argv)) return;

    World world;
    // An unknown name throws here, before the host is made. The opener must outlive scene changes,
    // because it is created before boot loads the first scene and is needed until the menu is
    // built.
    if (!game.empty()) world.keepAcrossScenes(Object::create("Game opener").add<GameOpener>(findGame(game)).object());
    if (!device.empty()) Device::describeFromFile(device);
    if (!ads.empty()) Device::describeAds(ads);
    if (debugKeys) input_feed::enableDebugKeys();
    Random::seed(seed);
    Settings::open(data.empty() ? DataFolder::usualPath("funfair") : data);

    desktop::Host host("Funfair");
    host.setBarColour(palette::ink);
    // Without the option the host keeps its own choice. The parser lets through only "high" and
    // "low", so anything but "high" means low here.
    if (!quality.empty()) host.setTier(quality == "high" ? Tier::High : Tier::Low);
    app::boot();
    host.run();
}

}  // namespace
}  // namespace funfair

int main(int argc, char** argv) {
    engine::holdMemoryForDrawing();
    try {
        funfair::play(argc, argv);
        return 0;
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "funfair: %s\n", failure.what());
        return 1;
    }
}
