#include "games/stealth/prophide/tutorial_line.h"

#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/ui/box.h"
#include "games/stealth/prophide/in_game_screen.h"
#include "games/stealth/prophide/player_controller.h"
#include "games/stealth/prophide/ui_controller.h"

namespace funfair::prophide {

void TutorialLine::onFirstFrame() {
    walker = GameManager::instance->playerController->object();
    auto& screen = *GameManager::instance->uiController->findScreen<InGameScreen>(ScreenName::InGameScreen);
    lessonHand = screen.tapHand;
    endHideButton_ = screen.endHideButton;
    const ui::Box& hand = *lessonHand->get<ui::Box>();
    handAnchor_ = hand.anchorMin();
    handPosition_ = hand.anchoredPosition();
}

void TutorialLine::onFrame() {
    const Vec3 from = walker->position() + Vec3(0, 1, 0);
    const Vec3 to = lineTarget->position();
    distanceLeft = glm::distance(from, to);
    lineRenderer->setPosition(from);
    lineRenderer->lookAt(to);
    lineRenderer->setLocalScale({1, 1, distanceLeft});
    const bool near = distanceLeft <= nearDistance;
    teddy->setActive(!near);
    // Once the hide is over, there is nothing left to point at.
    const bool isHiding = !GameManager::instance->hasHideEnded();
    lessonHand->setActive(near && isHiding);
    if (near && isHiding) placeHand(!endHideButton_->object().isActive());
}

void TutorialLine::onDisable() {
    // The hand is the in-game screen's, and must not outlast the line.
    if (lessonHand) lessonHand->setActive(false);
}

void TutorialLine::placeHand(bool isOnTarget) {
    ui::Box& hand = *lessonHand->get<ui::Box>();
    const Ref<Camera> camera = Camera::main();
    if (!isOnTarget || !camera) {
        hand.setAnchors(handAnchor_, handAnchor_);
        hand.setAnchoredPosition(handPosition_);
        return;
    }
    const Vec2 anchor = Vec2(camera->worldToScreen(lineTarget->position())) / Screen::size();
    hand.setAnchors(anchor, anchor);
    // Beside the middle, where the player lands, so as not to cover the player.
    hand.setAnchoredPosition({70, -70});
}

}  // namespace funfair::prophide
