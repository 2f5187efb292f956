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
    walkHint = screen.walkHint;
    pathHand = screen.pathHand;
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
    dragAlongLine();
}

void TutorialLine::dragAlongLine() {
    if (!walkHint || !pathHand) return;
    const bool isHintShown = walkHint->isActiveInTree();
    // The hint's own hand is its first child.
    walkHint->child(0).setActive(!isHintShown);
    if (!isHintShown) {
        pathHand->setActive(false);
        return;
    }
    if (!pathHand->isActive()) {
        pathHand->setActive(true);
        dragSeconds_ = 0;
    }
    dragSeconds_ += Time::delta();
    const Ref<Camera> camera = Camera::main();
    if (!camera) return;
    const Vec2 from = Vec2(camera->worldToScreen(walker->position() + Vec3(0, 1, 0))) / Screen::size();
    const Vec2 to = Vec2(camera->worldToScreen(lineTarget->position())) / Screen::size();
    // The hand's hold keeps the finger down for the first four fifths of each stroke, and lifts it to come back.
    const float phase = maths::repeat(dragSeconds_ / kDragSeconds, 1);
    const Vec2 at = glm::mix(from, to, std::min(phase / 0.8f, 1.0f) * 0.85f);
    ui::Box& hand = *pathHand->get<ui::Box>();
    hand.setAnchors(at, at);
    hand.setAnchoredPosition({0, 0});
}

void TutorialLine::onDisable() {
    // The hands are the in-game screen's, and must not outlast the line.
    if (lessonHand) lessonHand->setActive(false);
    if (pathHand) pathHand->setActive(false);
    if (walkHint) walkHint->child(0).setActive(true);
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
