/*
 * Places a candy's waypoints in the world, and passes on to the manager the objects that the
 * needle's trigger meets and leaves.
 */
#include "games/party/cut_candy/candy_origin.h"

#include "engine/physics/collider.h"
#include "games/party/cut_candy/cut_candy_manager.h"

namespace funfair::CutCandy {

std::vector<Vec3> CandyPath::waypoints() const {
    std::vector<Vec3> placed;
    placed.reserve(points.size());
    for (const Vec3& point : points) placed.push_back(object().toWorld(point));
    return placed;
}

// `manager` must be set before the first contact.
void NeedleTriger::onTriggerEnter(Collider& other) {
    manager->triggerEnter(other.object());
}

void NeedleTriger::onTriggerExit(Collider& other) {
    manager->triggerExit(other.object());
}

}  // namespace funfair::CutCandy
