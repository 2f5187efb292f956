#include "games/crowd/crowd_runner/fighter.h"

#include "games/crowd/crowd_runner/camera_controller.h"

namespace funfair::MCR {

void AnimatorHandle::ResetAnimator() {
    object().setActive(true);
    animator->rebind();
}

void SpriteBar::onFirstFrame() {
    object().setLocalEuler({20, 0, 0});
    if (RosBar) RosBar->setLocalEuler({30, 0, 0});
}

void SpriteBar::onFrame() {
    if (CameraController* camera = CameraController::Instance.get()) object().setRotation(camera->object().rotation());
}

void SpriteBar::UpdateBar(float normalizeAmount) {
    object().setActive(true);
    const Vec3 scale = fillbar->localScale();
    fillbar->setLocalScale({std::max(normalizeAmount, 0.0f), scale.y, scale.z});
}

void AICharacter::Initialize() {
    if (!std::exchange(hasInit, true)) {
        animatorHandle->Initialize(*this);
        core->Initialize(*this);
    }
    animatorHandle->object().setActive(true);
    core->Active();
    isActive = false;
    if (spriteBar) spriteBar->Deactive();
}

}  // namespace funfair::MCR
