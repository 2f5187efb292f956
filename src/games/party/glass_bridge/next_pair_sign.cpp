/*
 * Works out every frame which signs mark the player's next goal, and places them. Two tests on the
 * player's state choose the set: isTapTaken shows the white signs, isWaiting the grey ones, and
 * otherwise both sets are hidden. The tests cannot hold together, since one needs isJumping false
 * and the other true. Positions come from the bridge's panels at index jumpCount.
 */
#include "games/party/glass_bridge/next_pair_sign.h"

#include "engine/input/input.h"
#include "games/party/glass_bridge/game_manager.h"
#include "games/party/glass_bridge/screens.h"

namespace funfair::glass_bridge {
namespace {

const Vec3 kShake(0.35f, 0, 0.35f);
constexpr float kShakeSeconds = 0.3f;
const Vec3 kOpenSwell(0.3f, 0, 0.3f);
constexpr float kOpenSwellSeconds = 0.35f;

}  // namespace

bool NextPairSign::isTapTaken() const {
    const Player& p = *player;
    return p.isPlaying && p.canClick && !p.isJumping && !p.isFail && !p.isWin && !p.offJump &&
           !GameManager::instance->isDefeat && !Screens::instance->isTimeUp();
}

bool NextPairSign::isWaiting() const {
    const Player& p = *player;
    return p.isPlaying && p.isJumping && !p.isFail && !p.isWin && !p.offJump && !GameManager::instance->isDefeat &&
           !Screens::instance->isTimeUp();
}

void NextPairSign::onFrame() {
    const int next = player->jumpCount;
    // The count itself is allowed because it stands for the end platform. With 5 pairs, 0 to 4 are
    // panels, 5 is the platform and 6 has nothing ahead. jumpCount rises as a jump begins, so in
    // the air it already names the pair after the landing.
    const bool isAhead = next <= std::ssize(bridge->leftRow->panels);
    const bool isTaken = isAhead && isTapTaken(), isInTheAir = isAhead && !isTaken && isWaiting();
    if (isTaken) {
        showPair(*left, *right, next);
        // Only the change from closed to open swells the signs; without the remembered state the
        // punch would restart on each frame.
        if (!wasTapTaken_) {
            for (Object* sign : {left.get(), right.get()}) tween::punchScale(*sign, kOpenSwell, kOpenSwellSeconds);
        }
    } else {
        hide(*left, *right);
    }
    wasTapTaken_ = isTaken;
    if (!isInTheAir) {
        hide(*waitingLeft, *waitingRight);
        return;
    }
    showPair(*waitingLeft, *waitingRight, next);
    if (Input::wasReleased()) shakeWaiting();
}

void NextPairSign::hide(Object& leftSign, Object& rightSign) {
    leftSign.setActive(false);
    rightSign.setActive(false);
}

void NextPairSign::showPair(Object& leftSign, Object& rightSign, int next) {
    if (next == std::ssize(bridge->leftRow->panels)) {
        leftSign.setActive(true);
        leftSign.setPosition(bridge->endLanding->object().position());
        rightSign.setActive(false);
        return;
    }
    show(leftSign, bridge->leftRow->panels[next].get());
    show(rightSign, bridge->rightRow->panels[next].get());
}

void NextPairSign::show(Object& sign, const Panel* panel) {
    // A panel broken by a bot or the drone has lost its collider: a tap there finds nothing to jump to.
    const auto collider = panel ? panel->object().get<Collider>() : nullptr;
    const bool isThere = collider && collider->isEnabled();
    sign.setActive(isThere);
    if (isThere) sign.setPosition(panel->object().position());
}

void NextPairSign::shakeWaiting() {
    for (Object* sign : {waitingLeft.get(), waitingRight.get()}) {
        // A sign hidden because its panel is broken stays out of the shake.
        if (!sign->isActive()) continue;
        tween::kill(*sign);
        // A tap during an earlier shake may catch the sign at an odd size, so the scale goes back
        // to 1 before the new punch and the distortions do not add up.
        sign->setLocalScale(Vec3(1));
        tween::punchScale(*sign, kShake, kShakeSeconds);
    }
}

}  // namespace funfair::glass_bridge
