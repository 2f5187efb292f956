#include "playtest/pilot.h"

#include "engine/navigation/navigation.h"
#include "games/stealth/babyhide/baby.h"
#include "games/stealth/babyhide/game.h"
#include "games/stealth/babyhide/runner.h"
#include "games/stealth/babyhide/screens.h"
#include "shell/level/level_life.h"

namespace funfair::babyhide {
namespace {

using playtest::FirstPerson;
using playtest::Hands;

/// On the landscape screen: the stick at the lower left, the dragging thumb on the right, away from the runners' marks.
const FirstPerson::Layout kThumbs{.stick = {320, 300}, .pad = {1350, 600}, .degreesPerPixel = 0.06f};
constexpr int kTapFinger = 2;
/// Anywhere on the tutorial's second page.
const Vec2 kAnywhere{960, 500};
constexpr float kCornerReached = 0.35f;
/// Walks only once the view is this near its way, so as not to run wide round corners.
constexpr float kWalkCone = 40;
/// Where a toy's middle is, for looking at it.
constexpr float kBelly = 0.8f;

/// Taps to play and through the tutorial, then walks after the nearest toy that is still free, along the walking
/// surface's path, looking where it goes.
class BabyHidePilot : public playtest::Pilot {
public:
    static constexpr int kLevels = 6;
    static void storeLevel(int level) { playtest::storeShellLevel(19, level); }

    /// Play has begun once the tutorial, at the first play ever, has been read: the clock waits for it.
    bool start(Hands& hands) override {
        const GameController* game = GameController::instance.get();
        if (!game) return false;
        if (LevelLife::instance->isReady()) {
            hands.tap("play", kTapFinger);
            return false;
        }
        return !readTutorial(hands, *game->uiManager);
    }

    void play(Hands& hands) override {
        const GameController* game = GameController::instance.get();
        if (!game || !LevelLife::instance->isPlaying()) return thumbs.letGo(hands);
        if (readTutorial(hands, *game->uiManager)) return thumbs.letGo(hands);
        const BabyMovement& baby = *game->playerManager->playerMovement;
        const Object& camera = *baby.lookRig;
        const Vec3 eye = camera.position();
        const Vec3 forward = camera.forward();
        const Vec3 feet = baby.object().position();

        const Runner* prey = choosePrey(*game, feet);
        if (!prey) return thumbs.letGo(hands);
        const Vec3 at = prey->object().position();
        const Vec3 next = nextCorner(feet, at);
        const bool isInSight = glm::length(maths::flat(next - at)) < kCornerReached;
        const Vec3 ahead = isInSight ? at + Vec3(0, kBelly, 0) : Vec3(next.x, eye.y, next.z);
        const bool isFacingWay = FirstPerson::isFacing(eye, forward, ahead, kWalkCone);
        thumbs.act(hands, eye, forward, ahead, isFacingWay ? maths::flat(next - feet) : Vec3(0));
    }

private:
    /// Turns the tutorial's pages while it is open; false once it is closed.
    static bool readTutorial(Hands& hands, const Screens& ui) {
        if (!ui.isTutorialOpen()) return false;
        if (ui.tutorialNextButton->object().isActiveInTree()) {
            hands.tap("tutorial_next", kTapFinger);
        } else {
            hands.tap(kAnywhere, kTapFinger);
        }
        return true;
    }

    /// Keeps to one toy until it is caught.
    const Runner* choosePrey(const GameController& game, Vec3 feet) {
        if (prey_ && !prey_->isDead) return prey_.get();
        prey_ = {};
        float nearest = 0;
        for (const Ref<Runner>& runner : game.mapManager->currentMap->runners) {
            if (!runner || runner->isDead) continue;
            const float distance = glm::length(maths::flat(runner->object().position() - feet));
            if (!prey_ || distance < nearest) {
                prey_ = runner;
                nearest = distance;
            }
        }
        return prey_.get();
    }

    static Vec3 nextCorner(Vec3 from, Vec3 goal) {
        const navigation::Path path = navigation::findPath(from, goal);
        for (const Vec3& corner : path.corners) {
            if (glm::length(maths::flat(corner - from)) > kCornerReached) return corner;
        }
        return goal;
    }

    FirstPerson thumbs{kThumbs};
    Ref<Runner> prey_;
};

const playtest::PilotRegistration<BabyHidePilot> kRegistration("babyhide");

}  // namespace
}  // namespace funfair::babyhide
