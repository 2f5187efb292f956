/*
 * Supplies the falling, turning and landing that characters share, with AutoFall moving the
 * controller by the velocity it keeps.
 */
#include "games/action/perfect_match/base_character.h"

#include "games/action/perfect_match/perfect_match_manager.h"

namespace funfair::FallGuys {
namespace {

constexpr float kRestingFall = -2;
constexpr float kGravityScale = -1.25f;
constexpr float kLeastFacing = 1e-10f;
constexpr int kFallsPerBurst = 2;
constexpr int kCries = 4;

}  // namespace

void BaseCharacter::onCreate() {
    bodyTransform = anim->object();
    ragdoll->recover();
}

void BaseCharacter::AutoFall() {
    // Downward speed starts again from -2 on each call, so it never builds up: with gravity 9.8
    // and a 0.02 s frame it becomes -2.245.
    if (m_Velocity.y < 0) m_Velocity.y = kRestingFall;
    m_Velocity.y += m_Gravity * kGravityScale * Time::delta();
    if (controller->isEnabled()) controller->move(m_Velocity * Time::delta());
}

void BaseCharacter::face(Vec3 direction) {
    direction.y = 0;
    // A zero or purely vertical direction leaves the body facing as it was.
    if (glm::dot(direction, direction) >= kLeastFacing) bodyTransform->setForward(direction);
}

void BaseCharacter::countFall() {
    if (++count != kFallsPerBurst) return;
    fx_Hit->play();
    count = 0;
}

void BaseCharacter::land(float cryVolume) {
    AudioManager& audio = *PerfectMatchManager::instance->audioManager;
    audio.playOneShot(fmt::format("Woo_{}", Random::inclusive(1, kCries)), cryVolume);
    audio.playOneShot("ConnectAllies", 1);
    fxDust->play();
}

}  // namespace funfair::FallGuys
