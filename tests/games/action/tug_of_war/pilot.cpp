#include "playtest/pilot.h"

#include "games/action/tug_of_war/keys.h"
#include "games/action/tug_of_war/tug_war_board.h"
#include "shell/level/level_life.h"

namespace funfair::tug_of_war {
namespace {

using playtest::Hands;

/// Anywhere that is no control: a tap there is a pull.
const Vec2 kPullTap(540, 1000);
/// The marker is this near the bar's middle when it taps, well inside the full pull.
constexpr float kNearMiddle = 0.035f;

/// Taps the start button, then taps each time the marker sweeps through the middle of the bar.
class TugOfWarPilot : public playtest::Pilot {
public:
    static constexpr int kLevels = 5;
    static void storeLevel(int level) { TugKeys::Level.set(level); }

    bool start(Hands& hands) override {
        if (!TugWarBoard::instance) return false;
        if (!LevelLife::instance->isReady() || !TugWarBoard::instance->animators.empty()) return true;
        hands.tap("start");
        return false;
    }

    void play(Hands& hands) override {
        const TugWarBoard& board = *TugWarBoard::instance;
        if (LevelLife::instance->isPlaying() && std::abs(board.barFill - 0.5f) < kNearMiddle) hands.tap(kPullTap);
    }
};

const playtest::PilotRegistration<TugOfWarPilot> kRegistration("tug_of_war");

}  // namespace
}  // namespace funfair::tug_of_war
