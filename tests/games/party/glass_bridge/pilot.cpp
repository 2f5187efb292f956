#include "playtest/pilot.h"

#include "games/party/glass_bridge/glass_bridge.h"
#include "games/party/glass_bridge/ui_controler.h"

namespace funfair::Bridge {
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
        const GlassBridge& game = *GlassBridge::instance;
        if (!game.UIMenu->isActive()) return true;
        hands.tap(game.booster->isWheelOpen() ? "close" : "play");
        return false;
    }

    void play(Hands& hands) override { jump(hands, true); }
    /// Jumps onto the first panel that breaks.
    void lose(Hands& hands) override { jump(hands, false); }

private:
    static void jump(Hands& hands, bool isSafe) {
        const GlassBridge& game = *GlassBridge::instance;
        const PlayerManager& player = *game.player;
        if (!player.OnPlay || player.isJumping || player.isFail || player.isWin) return;
        const SetUpBridge& bridge = *game.setUpBridge;
        const int next = player.JumpCount;
        if (next > std::ssize(bridge.Glasses)) return;
        const Object& target = next == std::ssize(bridge.Glasses) ? bridge.ColliderEnd->object()
                               : isSafe                           ? bridge.Glasses[next]->object()
                                                                  : bridge.GlassesBreak[next]->object();
        // A little into the panel from its near edge, where it shows best from behind the player.
        hands.tap(Vec2(game.mainCam->worldToScreen(target.position() + Vec3(0, -0.02f, 0.2f))));
    }
};

const playtest::PilotRegistration<GlassBridgePilot> kRegistration("glass_bridge");

}  // namespace
}  // namespace funfair::Bridge
