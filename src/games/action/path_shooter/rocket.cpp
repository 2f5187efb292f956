/*
 * Steers an active rocket at the player in each physics step until it is near enough, then hides
 * it, plays the explosion and destroys the object after a delay.
 */
#include "games/action/path_shooter/rocket.h"

#include "games/action/path_shooter/path_shooter.h"
#include "games/action/path_shooter/player.h"

namespace funfair::path_shooter {

void Rocket::onPhysicsStep() {
    if (!active) return;
    Object& player = PathShooterGame::instance->player->object();
    // Drawn anew in each step, so the bursting distance varies: at a distance of 8, a draw of 7
    // flies on.
    const float reach = Random::range(7, 9);
    if (glm::distance(object().position(), player.position()) <= reach) {
        explode();
        active = false;
        return;
    }
    object().lookAt(player.position(), object().up());
    const Vec3 towards = maths::normalised(player.position() - object().position());
    object().translate(towards * speed * Time::physicsStep());
}

void Rocket::explode() {
    rocket->setActive(false);
    explosionFx->play();
    // The delay leaves the explosion effect 1.5 seconds to play.
    object().destroy(kLingerSeconds);
}

}  // namespace funfair::path_shooter
