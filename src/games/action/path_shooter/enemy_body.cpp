/*
 * Breaks an enemy's body on the first fatal hit, throws the pieces about and clears them away
 * after a pause.
 */
#include "games/action/path_shooter/enemy_body.h"

#include "games/action/path_shooter/enemy.h"

namespace funfair::path_shooter {
namespace {

constexpr float kBurstRadius = 10;

}  // namespace

void EnemyBody::takeHit(Vec3 point) {
    if (isDead) return;
    isDead = true;
    breakApart(point);
    enemy->die();
}

void EnemyBody::breakApart(Vec3 /*point*/) {
    Object& pieces = showPieces();
    // The pieces fly against the way the enemy faces, so a running enemy bursts backwards.
    const Vec3 back = -maths::normalised(enemy->object().forward());
    for (const auto& body : pieces.getAllInChildren<Rigidbody>()) {
        body->addExplosion(static_cast<float>(Random::inclusive(15, 24)), root->position(), kBurstRadius,
                           Random::range(0.25f, 1), ForceMode::Impulse);
        body->addImpulse(back * static_cast<float>(Random::inclusive(25, 39)));
    }
    object().setActive(false);
    after(kPiecesSeconds, [this] { clearPieces(); });
}

// Both the timer and Enemy::clear lead here, so the pieces may already be gone.
void EnemyBody::clearPieces() {
    if (fractureRoot) fractureRoot->destroy();
    enemy->object().setActive(false);
}

}  // namespace funfair::path_shooter
