#include "games/stealth/redlight/gun.h"

#include "engine/render/mesh_renderer.h"

namespace funfair::redlight {
namespace {

constexpr float kFlightSeconds = 0.1f;
constexpr float kBulletSeconds = 0.12f;
/// How high over the straight line a cork's lob rises at its middle, as a share of the way it goes: enough to pass
/// high over the runners between the gun and its target, rather than through them as if it missed.
constexpr float kLobRise = 0.3f;
/// And no higher than this over it, so that a lob at a far runner keeps below the light and the clock at the top of
/// the screen, where the puffs of its arc ran between the digits.
constexpr float kHighestRise = 7;
/// How the barrel of a ready gun whitens, and its glow swells, beating this many times a second.
constexpr float kReadyFlash = 0.55f;
constexpr float kReadySwell = 0.35f;
constexpr float kReadyBeats = 3;

}  // namespace

void Gun::fire(Vec3 from, Vec3 to) {
    barrel().lookAt(to);
    muzzle->play();
    source->play();
    const auto spare = std::ranges::find_if(bullet, [](const auto& shot) { return !shot->object().isActive(); });
    if (spare != bullet.end()) run(fly(*spare, from, to));
}

void Gun::ready(bool isReady, Vec3 aimAt) {
    isReady_ = isReady;
    readyFor_ = 0;
    if (isReady) barrel().lookAt(aimAt);
    glow->setActive(isReady);
    flash(0);
}

void Gun::onFrame() {
    if (!isReady_) return;
    readyFor_ += Time::delta();
    const float beat = 0.5f + 0.5f * std::sin(readyFor_ * kReadyBeats * 2 * std::numbers::pi_v<float>);
    flash(kReadyFlash * (0.4f + 0.6f * beat));
    glow->setLocalScale(Vec3(1 + kReadySwell * beat));
}

void Gun::flash(float amount) {
    for (const auto& renderer : barrel().getAllInChildren<MeshRenderer>()) {
        if (!renderer->object().isWithin(*glow)) renderer->ownMaterial().flash = amount;
    }
}

Routine Gun::fly(Ref<ParticleSystem> shot, Vec3 from, Vec3 to) {
    Object& cork = shot->object();
    cork.setPosition(from);
    cork.lookAt(to);
    cork.setActive(true);
    shot->play();
    const Vec3 rise = axis::up * std::min(kLobRise * glm::distance(from, to), kHighestRise);
    const auto along = [&](float share) { return maths::lerp(from, to, share) + rise * (4 * share * (1 - share)); };
    tween::follow(cork, {along(0.25f), along(0.5f), along(0.75f), to}, kFlightSeconds,
                  {.curved = true, .faceAhead = true});
    co_await seconds(kBulletSeconds);
    // A reference is not kept across a wait: the handle says whether the cork is still there.
    shot->object().setActive(false);
}

}  // namespace funfair::redlight
