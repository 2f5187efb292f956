/*
 * Turns a candy's stored path into world points, afresh on each call and in stored order.
 */
#include "games/party/cut_candy/candy.h"

namespace funfair::cut_candy {

std::vector<Vec3> CandyPath::waypoints() const {
    std::vector<Vec3> placed;
    placed.reserve(points.size());
    for (const Vec3& point : points) placed.push_back(object().toWorld(point));
    return placed;
}

}  // namespace funfair::cut_candy
