#include "games/stealth/redlight/gun.h"

namespace funfair::redlight {
namespace {

constexpr float kFlightSeconds = 0.1f;
constexpr float kBulletSeconds = 0.12f;

}  // namespace

void Gun::fire(Vec3 from, Vec3 to) {
    barrel().lookAt(to);
    muzzle->play();
    source->play();
    const auto spare = std::ranges::find_if(bullet, [](const auto& shot) { return !shot->object().isActive(); });
    if (spare != bullet.end()) run(fly(*spare, from, to));
}

Routine Gun::fly(Ref<ParticleSystem> shot, Vec3 from, Vec3 to) {
    Object& cork = shot->object();
    cork.setPosition(from);
    cork.lookAt(to);
    cork.setActive(true);
    shot->play();
    tween::move(cork, to, kFlightSeconds);
    co_await seconds(kBulletSeconds);
    // A reference is not kept across a wait: the handle says whether the cork is still there.
    shot->object().setActive(false);
}

}  // namespace funfair::redlight
