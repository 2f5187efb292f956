#include "playtest/pilot.h"

#include "games/party/glass_bridge/game_manager.h"
#include "games/party/glass_bridge/screens.h"

namespace funfair::glass_bridge {
namespace {

using playtest::Hands;

constexpr int kGameId = 4;

/// Remembers the green path, as a player with a perfect memory would, and jumps along it to the end platform.
class GlassBridgePilot : public playtest::Pilot {
public:
    /// Five, six and seven pairs, then a drawn number of five to eight, and up to nine.
    static constexpr int kLevels = 7;
    static void storeLevel(int level) { playtest::storeShellLevel(kGameId, level); }

    bool start(Hands& hands) override {
        const GameManager& game = *GameManager::instance;
        if (!game.startScreen->isActive()) return true;
        hands.tap(game.booster->isWheelOpen() ? "close" : "play");
        return false;
    }

    void play(Hands& hands) override { jump(hands, true); }
    /// Jumps onto the first panel that breaks.
    void lose(Hands& hands) override { jump(hands, false); }

private:
    static void jump(Hands& hands, bool isSafe) {
        const GameManager& game = *GameManager::instance;
        const Player& player = *game.player;
        if (!player.isPlaying || player.isJumping || player.isFail || player.isWin) return;
        const Bridge& bridge = *game.bridge;
        const int next = player.jumpCount;
        if (next > std::ssize(bridge.safePanels)) return;
        const Object& target = next == std::ssize(bridge.safePanels) ? bridge.endLanding->object()
                               : isSafe                              ? bridge.safePanels[next]->object()
                                                                     : bridge.breakingPanels[next]->object();
        // A little into the panel from its near edge, where it shows best from behind the player.
        hands.tap(Vec2(game.camera->worldToScreen(target.position() + Vec3(0, -0.02f, 0.2f))));
    }
};

const playtest::PilotRegistration<GlassBridgePilot> kRegistration("glass_bridge");

}  // namespace
}  // namespace funfair::glass_bridge
