#include "games/stealth/prophide/tut_line.h"

#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/ui/box.h"
#include "games/stealth/prophide/in_game_screen.h"
#include "games/stealth/prophide/player_controller.h"
#include "games/stealth/prophide/ui_controller.h"

namespace funfair::HN {

void TutLine::onFirstFrame() {
    posPlayer = GameManager::Instance->playerController->object();
    auto& screen = *GameManager::Instance->uiController->GetScreen<InGameScreen>(ScreenName::InGameScreen);
    handTut = screen.tapTut;
    endHideButton_ = screen.endHideBnt;
    const ui::Box& hand = *handTut->get<ui::Box>();
    handAnchor_ = hand.anchorMin();
    handPosition_ = hand.anchoredPosition();
}

void TutLine::onFrame() {
    const Vec3 from = posPlayer->position() + Vec3(0, 1, 0);
    const Vec3 to = posTut->position();
    dis = glm::distance(from, to);
    lineRenderer->setPosition(from);
    lineRenderer->lookAt(to);
    lineRenderer->setLocalScale({1, 1, dis});
    const bool near = dis <= disMax;
    teddy->setActive(!near);
    handTut->setActive(near);
    if (near) placeHand(!endHideButton_->object().isActive());
}

void TutLine::placeHand(bool isOnTarget) {
    ui::Box& hand = *handTut->get<ui::Box>();
    const Ref<Camera> camera = Camera::main();
    if (!isOnTarget || !camera) {
        hand.setAnchors(handAnchor_, handAnchor_);
        hand.setAnchoredPosition(handPosition_);
        return;
    }
    const Vec2 anchor = Vec2(camera->worldToScreen(posTut->position())) / Screen::size();
    hand.setAnchors(anchor, anchor);
    // Beside the middle, where the player lands, so as not to cover the player.
    hand.setAnchoredPosition({70, -70});
}

}  // namespace funfair::HN
