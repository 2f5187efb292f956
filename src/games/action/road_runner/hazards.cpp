#include "games/action/road_runner/hazards.h"

namespace funfair::Road {
namespace {

constexpr float kAnchorReach = 85;
constexpr float kHammerSwing = 50;
constexpr float kBulletSeconds = 3;

}  // namespace

void Anchor::swing(bool towardsMinus) {
    tween::rotateLocal(object(), {0, 0, towardsMinus ? -kAnchorReach : kAnchorReach}, time)
        .ease(ease)
        .onComplete({this, [this, towardsMinus] { swing(!towardsMinus); }});
}

void Hammer::swing(bool isUp) {
    const Vec3 angles = object().euler() + Vec3(0, 0, isUp ? kHammerSwing : -kHammerSwing);
    tween::rotate(object(), angles, time).ease(ease).onComplete({this, [this, isUp] { swing(!isUp); }});
}

void SpikeBig::flip(bool isOver) {
    const Vec3 now = object().euler();
    tween::rotate(object(), {now.x, now.y, isOver ? 180 : 0}, time, tween::Turn::Beyond360)
        .ease(ease)
        .onComplete({this, [this, isOver] { flip(!isOver); }});
}

void Shoot::onFrame() {
    if (Time::now() < time) return;
    time += duration;
    instantiate(bullet, object().parent(), {.position = object().position(), .rotation = object().rotation()});
}

void Bullet::onFirstFrame() {
    after(kBulletSeconds, [this] { object().destroy(); });
}

}  // namespace funfair::Road
