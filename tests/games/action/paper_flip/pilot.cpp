#include "playtest/pilot.h"

#include "games/action/paper_flip/duellist.h"
#include "games/action/paper_flip/flip_paper.h"
#include "games/action/paper_flip/paper.h"
#include "games/action/paper_flip/pointer.h"
#include "shell/level/level_life.h"

namespace funfair::paper_flip {
namespace {

using playtest::Hands;

/// Where a tap throws: anywhere that is no control.
const Vec2 kThrowTap(540, 1100);
/// The ring is this near the paper's middle when it throws.
constexpr float kOnPaper = 0.06f;
/// Far enough off the paper that the throw cannot flip it.
constexpr float kOffPaper = 0.9f;
/// The needle is this near the dial's middle when it stops it.
constexpr float kOnCentre = 10;

/// Throws when the wandering ring passes over the middle of the paper, and stops the needle in the dial's red middle.
class PaperFlipPilot : public playtest::Pilot {
public:
    static constexpr int kLevels = 1;
    /// The duel has one level, and keeps nothing.
    static void storeLevel(int /*level*/) {}

    bool start(Hands& /*hands*/) override { return FlipPaper::instance && LevelLife::instance->isPlaying(); }

    void play(Hands& hands) override {
        const PlayerDuellist& player = *PlayerDuellist::instance;
        const PowerBar& bar = *DuelScreens::instance->powerBar;
        if (bar.object().isActiveInTree()) {
            if (!bar.isStopped && std::abs(bar.needleAngle) < kOnCentre) hands.tap("slap");
            return;
        }
        if (!player.isMyTurn || player.isShowingPowerBar) return;
        const Vec3 ring = player.pointer->object().position();
        const Vec3 paper = player.other->paper->object().position();
        if (glm::distance(Vec2(ring.x, ring.z), Vec2(paper.x, paper.z)) < kOnPaper) hands.tap(kThrowTap);
    }

    /// Throws while the ring is far from the paper, so that every turn passes to the bot, which wins in the end.
    void lose(Hands& hands) override {
        const PlayerDuellist& player = *PlayerDuellist::instance;
        if (!player.isMyTurn || player.isShowingPowerBar) return;
        const Vec3 ring = player.pointer->object().position();
        const Vec3 paper = player.other->paper->object().position();
        if (glm::distance(Vec2(ring.x, ring.z), Vec2(paper.x, paper.z)) > kOffPaper) hands.tap(kThrowTap);
    }
};

const playtest::PilotRegistration<PaperFlipPilot> kRegistration("paper_flip");

}  // namespace
}  // namespace funfair::paper_flip
