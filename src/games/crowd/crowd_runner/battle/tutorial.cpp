/*
 * Animates the hands that teach the player where to drag and what to press. BattleTutorial
 * projects two world points into its rectangle, then lets two tweens start each other on
 * completion, so the hand travels back and forth until show kills the current one. BuyAllyTutorial
 * needs no such chain, since its single tween loops by itself.
 */
#include "games/crowd/crowd_runner/battle/tutorial.h"

#include "engine/tween/motion.h"
#include "engine/ui/tweens.h"
#include "games/crowd/crowd_runner/camera_controller.h"

namespace funfair::crowd_runner::battle {
namespace {

constexpr float kToFirstSeconds = 1;
constexpr float kToSecondSeconds = 0.5f;
constexpr float kBobDepth = 10;
constexpr float kBobSeconds = 0.5f;

}  // namespace

Vec2 BattleTutorial::worldToScreenSpace(Vec3 worldPosition, const Camera& cam, const ui::Box& area) {
    const Vec2 screen(cam.worldToScreen(worldPosition));
    // When the area yields no local point, the raw screen point is used instead.
    return area.fromScreen(screen).value_or(screen);
}

void BattleTutorial::show(int step, Vec3 from, Vec3 to) {
    tween.kill();
    if (step != 1 && step != 2) return;
    if (!mainCamera) mainCamera = CameraController::instance->mainCamera;
    const Vec2 a = worldToScreenSpace(from, *mainCamera, *area);
    const Vec2 b = worldToScreenSpace(to, *mainCamera, *area);
    const Vec2 middle = (a + b) / 2.0f;
    arrowT->object().setActive(step == 2);
    arrowR->object().setActive(step == 1);
    if (step == 1) {
        // Step 1 shifts both ends by offsetHand and starts the hand at the second end, so it first
        // takes a full second to reach the start and then half a second for the drag itself.
        pos1 = a + offsetHand;
        secondPosition = b + offsetHand;
        arrowR->setAnchoredPosition(middle - offsetHand);
        hand->setAnchoredPosition(secondPosition);
        moveHandToFirst();
    } else {
        pos1 = a;
        secondPosition = b;
        arrowT->setAnchoredPosition(middle);
        hand->setAnchoredPosition(pos1);
        moveHandToSecond();
    }
}

void BattleTutorial::moveHandToFirst() {
    tween = tween::anchoredPosition(*hand, pos1, kToFirstSeconds).onComplete({this, [this] { moveHandToSecond(); }});
}

void BattleTutorial::moveHandToSecond() {
    tween = tween::anchoredPosition(*hand, secondPosition, kToSecondSeconds).onComplete({this, [this] {
                                                                                             moveHandToFirst();
                                                                                         }});
}

void BuyAllyTutorial::showTutorial() {
    object().setActive(true);
    bobbing.kill();
    // The depth is relative to the hand's present height: from 50 it sinks to 40 and returns. Any
    // earlier bob is killed first, so two tweens never pull on the same height.
    bobbing = tween::moveLocalY(*hand, hand->localPosition().y - kBobDepth, kBobSeconds)
                  .loops(Tween::kForever, Loop::BackAndForth);
}

}  // namespace funfair::crowd_runner::battle
