/*
 * Forwards each start and end of contact to the manager, passing the object that owns the other
 * collider.
 */
#include "games/party/cut_candy/needle_triger.h"

#include "engine/physics/collider.h"
#include "games/party/cut_candy/cut_candy_manager.h"

namespace funfair::CutCandy {

void NeedleTriger::onTriggerEnter(Collider& other) {
    manager->triggerEnter(other.object());
}

void NeedleTriger::onTriggerExit(Collider& other) {
    manager->triggerExit(other.object());
}

}  // namespace funfair::CutCandy
