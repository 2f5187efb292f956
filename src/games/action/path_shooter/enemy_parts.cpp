/*
 * Holds the working parts of an enemy: its breakable body, its hit-point bar and its rocket. The
 * body looks its components up once and keeps them, and its first damage swaps it for loose pieces
 * and reports the death. The bar sets its front at once while a second strip follows in small
 * steps. The rocket homes in on the player at each physics step until it is near enough to burst.
 */
#include "games/action/path_shooter/enemy_parts.h"

#include "games/action/path_shooter/enemy.h"
#include "games/action/path_shooter/game_manager.h"
#include "games/action/path_shooter/player.h"

namespace funfair::VanTorTab {
namespace {

constexpr float kBurstRadius = 10;
constexpr float kShrinkShare = 0.1f;
constexpr float kEmptyBarPause = 0.1f;

}  // namespace

Animator& VantorTabAnimatorHandle::animator() {
    if (!animator_) animator_ = object().getInChildren<Animator>(Search::IncludeInactive);
    return *animator_;
}

std::vector<Ref<Rigidbody>>& VantorTabAnimatorHandle::rigidbodies() {
    if (!rigidbodies_) rigidbodies_ = object().getAllInChildren<Rigidbody>(Search::IncludeInactive);
    return *rigidbodies_;
}

// An empty list counts as found too, since the optional then holds a value, so the search runs
// once either way.
std::vector<Ref<Collider>>& VantorTabAnimatorHandle::colliders() {
    if (!colliders_) colliders_ = object().getAllInChildren<Collider>(Search::IncludeInactive);
    return *colliders_;
}

void VantorTabAnimatorHandle::TakeDamage(Vec3 pos) {
    if (isDead) return;
    // Set before anything else, so that a further hit during the break cannot report a second
    // death.
    isDead = true;
    EnableFracture(pos);
    enemy->Death();
}

void VantorTabAnimatorHandle::EnableFracture(Vec3 /*pos*/) {
    Object& pieces = *fractureRoot;
    // The pieces take the body's present pose before they are shown, as they do not move along
    // with it.
    pieces.setPosition(root->position());
    pieces.setForward(root->forward());
    pieces.setActive(true);
    const Vec3 back = -maths::normalised(enemy->object().forward());
    for (const auto& body : pieces.getAllInChildren<Rigidbody>()) {
        body->addExplosion(static_cast<float>(Random::inclusive(15, 24)), root->position(), kBurstRadius,
                           Random::range(0.25f, 1), ForceMode::Impulse);
        body->addImpulse(back * static_cast<float>(Random::inclusive(25, 39)));
    }
    object().setActive(false);
    after(kPiecesSeconds, [this] { ClearFracture(); });
}

void VantorTabAnimatorHandle::ClearFracture() {
    if (fractureRoot) fractureRoot->destroy();
    enemy->object().setActive(false);
}

void SpriteBar::setWidth(Object& bar, float fraction) {
    const Vec3 scale = bar.localScale();
    bar.setLocalScale({fraction, scale.y, scale.z});
}

// Only the front strip changes here. At zero or below the width is held at 0 and the trailing
// strip waits a little longer before it follows.
void SpriteBar::UpdateBar(float normalizeAmount) {
    if (normalizeAmount <= 0) {
        normalizeAmount = 0;
        shrinkTimer = kEmptyBarPause;
    }
    object().setActive(true);
    setWidth(*fillbar, normalizeAmount);
}

void SpriteBar::onFrame() {
    if (!shrinkBar) return;
    if (shrinkTimer > 0) {
        shrinkTimer -= Time::delta();
        return;
    }
    const float trailing = shrinkBar->localScale().x;
    // Each step covers a tenth of the remaining gap: with the front at 0.4, a trailing strip at 1
    // goes to 0.94, then 0.904. It slows down as it gets closer.
    setWidth(*shrinkBar, trailing + (fillbar->localScale().x - trailing) * kShrinkShare);
    shrinkTimer = shrinkTime;
}

void Rocket::onPhysicsStep() {
    if (!active) return;
    Object& player = VantorTabGameManager::Instance->player->object();
    // Drawn anew at each step, so rockets burst at slightly different distances, between 7 and 9.
    const float reach = Random::range(7, 9);
    if (glm::distance(object().position(), player.position()) <= reach) {
        Bum();
        active = false;
        return;
    }
    object().lookAt(player.position(), object().up());
    const Vec3 towards = maths::normalised(player.position() - object().position());
    object().translate(towards * speed * Time::physicsStep());
}

void Rocket::Bum() {
    rocket->setActive(false);
    bomVfx->play();
    // Only the model is hidden at first; the object stays a while so that the burst can be seen.
    object().destroy(kLingerSeconds);
}

}  // namespace funfair::VanTorTab
