#include "games/action/path_shooter/rocket.h"

#include "games/action/path_shooter/game_manager.h"
#include "games/action/path_shooter/player.h"

namespace funfair::VanTorTab {

void Rocket::onPhysicsStep() {
    if (!active) return;
    Object& player = VantorTabGameManager::instance->player->object();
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
    object().destroy(kLingerSeconds);
}

}  // namespace funfair::VanTorTab
