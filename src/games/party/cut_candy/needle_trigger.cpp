/*
 * Turns the collider callbacks into calls on the manager, which is given the touched object rather
 * than its collider.
 */
#include "games/party/cut_candy/needle_trigger.h"

#include "engine/physics/collider.h"
#include "games/party/cut_candy/cut_candy_manager.h"

namespace funfair::cut_candy {

void NeedleTrigger::onTriggerEnter(Collider& other) {
    manager->triggerEnter(other.object());
}

void NeedleTrigger::onTriggerExit(Collider& other) {
    manager->triggerExit(other.object());
}

}  // namespace funfair::cut_candy
