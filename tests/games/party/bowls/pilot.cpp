#include "playtest/pilot.h"

#include "engine/scene/scenes.h"
#include "games/party/bowls/bowl.h"
#include "games/party/bowls/bowls_camera.h"
#include "games/party/bowls/bowls_controller.h"
#include "games/party/bowls/bowls_screens.h"
#include "games/party/bowls/keys.h"
#include "shell/level/level_life.h"

namespace funfair::bowls {
namespace {

using playtest::Hands;

/// Keeps its eye on the bowl that the marbles rolled under, and taps it once the swapping is over.
class BowlsPilot : public playtest::Pilot {
public:
    /// One level for each count of wins, 0 to 4.
    static constexpr int kLevels = 5;
    static void storeLevel(int level) {
        playtest::storeShellLevel(11, level);
        countDiffBowlsGame.set(std::clamp(level, 1, kLevels) - 1);
    }

    bool start(Hands& hands) override {
        const auto screens = scenes::findAll<BowlsScreens>();
        if (screens.empty() || !screens.front()->startScreen->isActive()) return true;
        hands.tap("play");
        return false;
    }

    void play(Hands& hands) override { tapBowl(hands, true); }
    /// Taps a bowl that is empty.
    void lose(Hands& hands) override { tapBowl(hands, false); }

private:
    static void tapBowl(Hands& hands, bool full) {
        const BowlsController& game = *BowlsController::instance;
        if (!game.isMarbleStopped || LevelLife::instance->isDecided()) return;
        for (int i = 0; i < game.bowlCount; ++i) {
            const Bowl& bowl = *game.bowlObjects[i]->get<Bowl>();
            if (bowl.holdsMarbles() != full) continue;
            const Camera& camera = *BowlsCamera::instance->eye;
            hands.tap(Vec2(camera.worldToScreen(bowl.object().position() + Vec3(0, 0.08f, 0))));
            return;
        }
    }
};

const playtest::PilotRegistration<BowlsPilot> kRegistration("bowls");

}  // namespace
}  // namespace funfair::bowls
