/*
 * Shows the effects of a fight: floating damage numbers, health bars, bodies that burst apart, and
 * a button for the pace. Numbers come from a pool: the manager reuses an idle one or makes
 * another, and each number frees itself by clearing isActive when its time is up. Bodies can burst
 * again too, since their starting pose is kept.
 */
#include "games/crowd/crowd_runner/battle/combat_feedback.h"

#include "engine/physics/rigidbody.h"
#include "engine/scene/resources.h"
#include "engine/ui/tweens.h"

namespace funfair::crowd_runner::battle {
namespace {

constexpr float kNumberSeconds = 1;
constexpr float kBarFillSeconds = 1;
constexpr float kBurstLift = 3;
constexpr float kBurstSide = 3;

}  // namespace

void DamageDisplay::init() {
    isActive = false;
    object().setActive(false);
}

void DamageDisplay::show(std::string content, Colour colour, Vec3 position, Ref<Object> camera) {
    isActive = true;
    targetLookAt = camera;
    object().setPosition(position);
    object().setActive(true);
    text->colour = colour;
    text->text = std::move(content);
    lifeTime = 0;
}

void DamageDisplay::onFrame() {
    if (!isActive) return;
    lifeTime += Time::delta();
    object().translate(Vec3(0, speed * Time::delta(), 0));
    // The number vanishes in one step, its colour unchanged; clearing isActive is what lets the
    // pool hand it out again.
    if (lifeTime >= kNumberSeconds) {
        isActive = false;
        object().setActive(false);
        return;
    }
    if (!targetLookAt) return;
    // The half turn leaves the number's forward axis pointing away from the camera, not at it.
    object().setForward(targetLookAt->position() - object().position());
    object().rotateLocal({0, 180, 0});
}

void DamageDisplayManager::onFirstFrame() {
    for (int i = 0; i < kPrepared; ++i) make();
}

DamageDisplay& DamageDisplayManager::make() {
    DamageDisplay& number = *instantiate(damageDisplay, object()).get<DamageDisplay>();
    number.init();
    container.emplace_back(number);
    return number;
}

DamageDisplay& DamageDisplayManager::show(std::string content, Colour colour, Vec3 position) {
    for (const Ref<DamageDisplay>& number : container) {
        // content is moved only on the path that returns, so it is still whole if no idle number
        // is found and one is made below.
        if (number && !number->isActive) {
            number->show(std::move(content), colour, position, cameraTarget);
            return *number;
        }
    }
    DamageDisplay& number = make();
    number.show(std::move(content), colour, position, cameraTarget);
    return number;
}

void FillBar::initializeBar(bool doAnimation) {
    shrinkTimer = 0;
    if (!doAnimation) {
        fillbar->fillAmount = 1;
        return;
    }
    object().setActive(true);
    fillbar->fillAmount = 0;
    tween::fill(*fillbar, 1, kBarFillSeconds);
}

void DeadBody::activate(float force, int direction) {
    // Only the first call records the pose, before any impulse has scattered the parts; later
    // calls put them back to it.
    if (!std::exchange(isInitialized, true)) {
        for (const Ref<Rigidbody>& body : object().getAllInChildren<Rigidbody>()) {
            bodyPart.push_back({body, body->object().localPosition(), body->object().localEuler()});
            body->setKinematic(true);
        }
    }
    for (const Part& part : bodyPart) {
        if (!part.body) continue;
        part.body->object().setLocalPosition(part.position);
        part.body->object().setLocalEuler(part.euler);
        part.body->setKinematic(false);
        // force sets only the random spread along one axis. With force 2 and direction 1 a part
        // gets -3 sideways, 3 up and between -2 and 2 in depth.
        const float r = Random::range(-force, force);
        const Vec3 impulse = direction == 1   ? Vec3(-kBurstSide, kBurstLift, r)
                             : direction == 2 ? Vec3(kBurstSide, kBurstLift, r)
                                              : Vec3(r, kBurstLift, -kBurstSide);
        part.body->addImpulse(impulse);
    }
}

void SelfRotate::onFrame() {
    object().setLocalEuler(object().localEuler() + direction * speed * Time::delta());
}

void SpeedSpeedSpeed::onFirstFrame() {
    speed = 1;
    display->text = "1";
    if (const Ref<ui::Button> button = object().get<ui::Button>())
        button->onClick.add(this, &SpeedSpeedSpeed::cycleSpeed);
}

void SpeedSpeedSpeed::cycleSpeed() {
    speed = speed == 1 ? 2 : 1;
    display->text = std::to_string(speed);
    Time::setScale(static_cast<float>(speed));
}

}  // namespace funfair::crowd_runner::battle
