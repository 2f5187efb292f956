#include "playtest/pilot.h"

#include "games/party/cut_candy/cut_candy_manager.h"
#include "shell/game_host.h"

namespace funfair::cut_candy {
namespace {

using playtest::Hands;

/// Where the finger holds the needle: the middle of the screen, away from every control.
const Vec2 kThumb(540, 760);

/// Picks the candy of the level, holds the needle to a brisk speed and eases off short of the warning.
class CutCandyPilot : public playtest::Pilot {
public:
    /// One for each candy, from the easiest, each with a second less to cut it in.
    static constexpr int kLevels = 4;
    static void storeLevel(int level) {
        playtest::storeShellLevel(14, level);
        winsWithoutHelp.set(level - 1);
    }

    bool start(Hands& hands) override {
        if (game().gameState != GameState::Start) return true;
        hands.tap("play");
        return false;
    }

    void play(Hands& hands) override { cut(hands, false); }
    void lose(Hands& hands) override { cut(hands, true); }

private:
    static CutCandyManager& game() { return *CutCandyManager::instance; }

    static void cut(Hands& hands, bool isReckless) {
        const CutCandyManager& candy = game();
        if (candy.gameState == GameState::Choosing) return pick(hands);
        if (candy.gameState != GameState::Cutting || candy.stateStep == 0) return hands.letGo();
        if (candy.stateStep == 1 || isReckless) return hands.hold(kThumb);

        const float fast = candy.speedAt(CutCandyManager::kWarningMark) - 0.75f;
        const float easy = fast - 0.6f;
        if (hands.isDown() && candy.needleSpeed >= fast) hands.lift();
        if (!hands.isDown() && candy.needleSpeed <= easy) hands.hold(kThumb);
    }

    /// Taps the box of the level's candy.
    static void pick(Hands& hands) {
        const CutCandyManager& candy = game();
        const int kind = (GameHost::instance->curGameLevel - 1) % kLevels;
        const Object& box = candy.candies[kind]->box();
        hands.tap(Vec2(candy.camera->worldToScreen(box.position() + Vec3(0, 0.25f, 0))));
    }
};

const playtest::PilotRegistration<CutCandyPilot> kRegistration("cut_candy");

}  // namespace
}  // namespace funfair::cut_candy
