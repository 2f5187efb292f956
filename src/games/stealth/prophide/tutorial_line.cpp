#include "games/stealth/prophide/tutorial_line.h"

#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/ui/box.h"
#include "games/stealth/prophide/in_game_screen.h"
#include "games/stealth/prophide/player_controller.h"
#include "games/stealth/prophide/ui_controller.h"

namespace funfair::prophide {
namespace {

/// In metres: about as tall as the walking character.
constexpr float kWalkerHeight = 1.8f;
/// On the screen, in virtual pixels.
constexpr float kClearOfWalker = 10;

}  // namespace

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
    // Beside the middle, where the player lands, on the first side where the glove stays clear of the player, who
    // may stand on the rim just where the glove would be.
    const Vec3 feet = camera->worldToScreen(walker->position());
    const Vec3 head = camera->worldToScreen(walker->position() + Vec3(0, kWalkerHeight, 0));
    const float half = std::max(std::abs(head.y - feet.y), 1.0f) * 0.5f;
    const Rect body{{std::min(feet.x, head.x) - half, std::min(feet.y, head.y)},
                    {std::max(feet.x, head.x) + half, std::max(feet.y, head.y)}};
    const auto glove = [&] {
        Rect all = hand.screenRect();
        for (const Ref<ui::Box>& part : lessonHand->getAllInChildren<ui::Box>()) {
            const Rect on = part->screenRect();
            all = {glm::min(all.min, on.min), glm::max(all.max, on.max)};
        }
        return all;
    };
    for (const Vec2& beside :
         {Vec2(70, -70), Vec2(-70, 70), Vec2(70, 70), Vec2(-70, -70), Vec2(0, 120), Vec2(130, 0), Vec2(-130, 0)}) {
        hand.setAnchoredPosition(beside);
        if (feet.z <= 0 || !glove().grown(kClearOfWalker).overlaps(body)) return;
    }
    hand.setAnchoredPosition({70, -70});
}

}  // namespace funfair::prophide
