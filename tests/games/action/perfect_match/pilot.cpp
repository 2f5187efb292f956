/*
 * Plays the game by itself by reading the live board and steering with a thumb. It taps the play
 * button until that is gone, then on each call picks a goal and walks to it: the nearest square
 * with the target once the target is up, and before that a square from which no shown picture is
 * far. Nothing is remembered between calls, so the goal follows the board as it changes.
 */
#include "playtest/pilot.h"

#include "games/action/perfect_match/perfect_match.h"

namespace funfair::perfect_match {
namespace {

using playtest::Hands;
using GameState = PerfectMatchGame::GameState;

const Vec2 kThumb(540, 420);
/// Close enough to the middle of a square to stand still.
constexpr float kArrived = 0.2f;

// Stricter than the square's own isShown: one that has been switched off is passed over.
bool isShown(const Tile& tile) {
    return tile.object().isActive() && tile.isShown();
}

/// Finds the target as soon as it is shown, and until then waits where every shown picture is near.
class PerfectMatchPilot : public playtest::Pilot {
public:
    static constexpr int kLevels = 5;
    static void storeLevel(int level) { playtest::storeShellLevel(20, level); }

    // A tap is answered with false, so the next call checks that the button has really gone before
    // play begins.
    bool start(Hands& hands) override {
        const Ref<Object> button = PerfectMatchGame::instance->hud->playButton->object();
        if (!button->isActive()) return true;
        hands.tap("play");
        return false;
    }

    void play(Hands& hands) override {
        const PerfectMatchGame& game = *PerfectMatchGame::instance;
        const GameState state = game.gameState();
        // The player can still walk in EndGame, so the pilot keeps steering then; in other states
        // it lifts the thumb.
        if (state != GameState::InGame && state != GameState::EndGame) return hands.letGo();
        const std::optional<Vec3> goal = isTargetShown(game) ? nearestTarget(game) : waitingPlace(game);
        goal ? walkTo(hands, game, *goal) : hands.letGo();
    }

    // Holds one direction without looking at the board.
    void lose(Hands& hands) override { hands.steer(kThumb, {0, -1}); }

private:
    static bool isTargetShown(const PerfectMatchGame& game) { return game.targetPicture->object().isActiveInTree(); }

    static Vec3 here(const PerfectMatchGame& game) { return game.player->object().position(); }

    static std::optional<Vec3> nearestTarget(const PerfectMatchGame& game) {
        std::optional<Vec3> best;
        for (const auto& tile : game.tilesInPlay) {
            if (!isShown(*tile) || !tile->matches(*game.target())) continue;
            const Vec3 at = tile->object().position();
            if (!best || maths::flatDistance(at, here(game)) < maths::flatDistance(*best, here(game))) best = at;
        }
        return best;
    }

    /// The square from which the farthest of the shown pictures is nearest.
    static std::optional<Vec3> waitingPlace(const PerfectMatchGame& game) {
        std::vector<const Tile*> shown;
        for (const auto& tile : game.tilesInPlay) {
            if (isShown(*tile)) shown.push_back(tile.get());
        }
        // With no picture up there is nothing to be near, and the empty result makes play let go.
        if (shown.empty()) return std::nullopt;
        std::optional<Vec3> best;
        float bestReach = 0;
        for (const auto& spot : game.tilesInPlay) {
            const Vec3 from = spot->object().position();
            float reach = 0;
            // For each picture only its nearest copy counts, and the reach is the largest of
            // these. With copies of one at 2 and 5 and of another at 3, the reach is 3.
            for (const Tile* picture : shown) {
                float nearest = std::numeric_limits<float>::max();
                for (const Tile* same : shown) {
                    // The picture itself is among those compared, so nearest never keeps its
                    // starting maximum.
                    if (same->pictureName() == picture->pictureName()) {
                        nearest = std::min(nearest, maths::flatDistance(from, same->object().position()));
                    }
                }
                reach = std::max(reach, nearest);
            }
            // The margin keeps the earlier square when two are as good as equal, so rounding does
            // not decide between them.
            if (!best || reach < bestReach - 0.01f) {
                best = from;
                bestReach = reach;
            }
        }
        return best;
    }

    static void walkTo(Hands& hands, const PerfectMatchGame& game, Vec3 goal) {
        const Vec3 from = here(game);
        // Without this stop the player would keep stepping over the middle of the square.
        if (maths::flatDistance(from, goal) < kArrived) return hands.letGo();
        hands.steer(kThumb, playtest::stickTowards(from, goal));
    }
};

const playtest::PilotRegistration<PerfectMatchPilot> kRegistration("perfect_match");

}  // namespace
}  // namespace funfair::perfect_match
