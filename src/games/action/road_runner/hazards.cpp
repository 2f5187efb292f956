/*
 * Drives the moving hazards: the swinging ones give `tween::alternate` a function that makes each
 * swing, with `id` choosing which way the first goes, while the shooter works from the clock.
 */
#include "games/action/road_runner/hazards.h"

#include "engine/tween/alternate.h"

namespace funfair::road_runner {
namespace {

constexpr float kAnchorReach = 85;
constexpr float kHammerSwing = 50;
constexpr float kBulletSeconds = 3;

}  // namespace

void Anchor::onFirstFrame() {
    tween::alternate(*this, id == 0, [this](bool towardsMinus) {
        return tween::rotateLocal(object(), {0, 0, towardsMinus ? -kAnchorReach : kAnchorReach}, time).ease(ease);
    });
}

void Hammer::onFirstFrame() {
    tween::alternate(*this, id == 0, [this](bool isUp) {
        // Each swing starts from the angle now held, so a hammer placed at 10 degrees goes to 60
        // and back to 10.
        const Vec3 angles = object().euler() + Vec3(0, 0, isUp ? kHammerSwing : -kHammerSwing);
        return tween::rotate(object(), angles, time).ease(ease);
    });
}

void SpikeFlipper::onFirstFrame() {
    tween::alternate(*this, id == 0, [this](bool isOver) {
        const Vec3 now = object().euler();
        return tween::rotate(object(), {now.x, now.y, isOver ? 180.0f : 0.0f}, time, tween::Turn::Beyond360).ease(ease);
    });
}

void Shooter::onFrame() {
    if (Time::now() < time) return;
    // Adding to the due time, not to the present, keeps a late frame from shifting later shots:
    // 10, 12, 14.
    time += duration;
    instantiate(bullet, object().parent(), {.position = object().position(), .rotation = object().rotation()});
}

void Bullet::onFirstFrame() {
    after(kBulletSeconds, [this] { object().destroy(); });
}

}  // namespace funfair::road_runner
