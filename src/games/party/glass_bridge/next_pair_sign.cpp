#include "games/party/glass_bridge/next_pair_sign.h"

#include "games/party/glass_bridge/game_manager.h"
#include "games/party/glass_bridge/screens.h"

namespace funfair::glass_bridge {

bool NextPairSign::isTapTaken() const {
    const Player& p = *player;
    return p.isPlaying && p.canClick && !p.isJumping && !p.isFail && !p.isWin && !p.offJump &&
           !GameManager::instance->isDefeat && !Screens::instance->isTimeUp();
}

void NextPairSign::onFrame() {
    const int next = player->jumpCount;
    const int pairs = std::ssize(bridge->leftRow->panels);
    if (!isTapTaken() || next > pairs) {
        left->setActive(false);
        right->setActive(false);
        return;
    }
    if (next == pairs) {
        left->setActive(true);
        left->setPosition(bridge->endLanding->object().position());
        right->setActive(false);
        return;
    }
    show(*left, bridge->leftRow->panels[next].get());
    show(*right, bridge->rightRow->panels[next].get());
}

void NextPairSign::show(Object& sign, const Panel* panel) {
    // A panel broken by a bot or the drone has lost its collider: a tap there finds nothing to jump to.
    const auto collider = panel ? panel->object().get<Collider>() : nullptr;
    const bool isThere = collider && collider->isEnabled();
    sign.setActive(isThere);
    if (isThere) sign.setPosition(panel->object().position());
}

}  // namespace funfair::glass_bridge
