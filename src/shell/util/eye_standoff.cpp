#include "shell/util/eye_standoff.h"

#include <algorithm>

namespace funfair {
namespace {

/// The ways round the pivot that the side keep looks along.
constexpr int kSideRays = 8;

}  // namespace

Vec3 EyeStandoff::sideways(Vec3 from, Vec3 ahead) const {
    if (sideKeep <= 0) return Vec3(0);
    const float heading = std::atan2(ahead.x, ahead.z);
    Vec3 away(0);
    float shortest = 0;
    // Round the pivot, and, given a `lowBy`, round the point that far below it too: a low hedge's face, which the view
    // passes over, fills the edge of the view once stood beside.
    for (int ray = 0; ray < kSideRays; ++ray) {
        const float angle = heading + glm::two_pi<float>() * static_cast<float>(ray) / kSideRays;
        const Vec3 way(std::sin(angle), 0, std::cos(angle));
        float nearest = sideKeep;
        for (const float below : {0.0f, lowBy}) {
            if (const auto hit = physics::raycast({from - Vec3(0, below, 0), way}, sideKeep, filter)) {
                nearest = std::min(nearest, hit->distance);
            }
            if (lowBy <= 0) break;
        }
        if (nearest < sideKeep) {
            away -= way * (sideKeep - nearest);
            shortest = std::max(shortest, sideKeep - nearest);
        }
    }
    const float length = glm::length(away);
    if (length < 1e-4f) return Vec3(0);
    // As far as the nearest face is short of the keep, away from all that is near: between two walls alike it stays,
    // in a corner it stands out along the middle, and it never goes into what is that way.
    const Vec3 way = away / length;
    float most = shortest;
    if (const auto hit = physics::raycast({from, way}, most + kClearBehind, filter)) {
        most = std::max(hit->distance - kClearBehind, 0.0f);
    }
    return way * most;
}

void EyeStandoff::onLateFrame() {
    const Ref<Object> pivot = object().parent();
    if (!pivot) return;
    const Vec3 ahead = pivot->forward();
    // Stood off what is beside, the eye looks ahead from there.
    const Vec3 aside = sideways(pivot->position(), ahead);
    const Vec3 from = pivot->position() + aside;
    float nearest = keep;
    if (const auto hit = physics::raycast({from, ahead}, keep, filter)) nearest = hit->distance;
    const Vec3 level = maths::normalised(maths::flat(ahead));
    if (lowBy > 0 && glm::length(level) > 0) {
        if (const auto hit = physics::raycast({from - Vec3(0, lowBy, 0), level}, keep, filter)) {
            nearest = std::min(nearest, hit->distance);
        }
    }
    float wanted = nearest < keep ? std::min(keep - nearest, reach) : 0;
    if (wanted > 0) {
        if (const auto behind = physics::raycast({from, -ahead}, wanted + kClearBehind, filter)) {
            wanted = std::max(behind->distance - kClearBehind, 0.0f);
        }
    }
    const float step = std::min(rate * Time::delta(), 1.0f);
    float backBy = (wanted - back_) * step;
    Vec3 asideBy = (aside - aside_) * step;
    if (speed > 0) {
        const float most = speed * Time::delta();
        backBy = std::clamp(backBy, -most, most);
        if (const float length = glm::length(asideBy); length > most) asideBy *= most / length;
    }
    back_ += backBy;
    aside_ += asideBy;
    object().setLocalPosition(glm::inverse(pivot->rotation()) * aside_ + Vec3(0, 0, -back_));
}

}  // namespace funfair
