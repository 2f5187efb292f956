#include "games/party/glass_bridge/next_pair_sign.h"

#include "games/party/glass_bridge/glass_bridge.h"
#include "games/party/glass_bridge/ui_controler.h"

namespace funfair::Bridge {

bool NextPairSign::isTapTaken() const {
    const PlayerManager& p = *player;
    return p.OnPlay && p.canClick && !p.isJumping && !p.isFail && !p.isWin && !p.offJump &&
           !GlassBridge::instance->isDefeat && !UiControler::instance->isTimeUp();
}

void NextPairSign::onFrame() {
    const int next = player->JumpCount;
    const int pairs = std::ssize(bridge->Bridge1->listGlass);
    if (!isTapTaken() || next > pairs) {
        left->setActive(false);
        right->setActive(false);
        return;
    }
    if (next == pairs) {
        left->setActive(true);
        left->setPosition(bridge->ColliderEnd->object().position());
        right->setActive(false);
        return;
    }
    show(*left, bridge->Bridge1->listGlass[next].get());
    show(*right, bridge->Bridge2->listGlass[next].get());
}

void NextPairSign::show(Object& sign, const Glass* panel) {
    // A panel broken by a bot or the drone has lost its collider: a tap there finds nothing to jump to.
    const auto collider = panel ? panel->object().get<Collider>() : nullptr;
    const bool isThere = collider && collider->isEnabled();
    sign.setActive(isThere);
    if (isThere) sign.setPosition(panel->object().position());
}

}  // namespace funfair::Bridge
