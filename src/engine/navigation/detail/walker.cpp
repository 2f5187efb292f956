/*
 * Keeps one agent on the mesh with a Detour path corridor and copies the result to its object. In
 * each frame catchUp comes first, then walk, any calls of giveWay, and finish; walk resets the
 * heading, stride and pushes that the later two use. A cleared planned_ means that the corridor
 * does not yet lead to the destination, and the next catchUp plans it.
 */
#include "engine/navigation/detail/walker.h"

#include "engine/navigation/detail/navigator.h"
#include "engine/navigation/navigation.h"

namespace engine::navigation::detail {

Walker::Walker(NavAgent& agent) : agent_(agent) {
    // The corridor needs its buffer before snap can reset it.
    corridor_.init(NavMesh::kLongestPath);
    service<Navigator>().add(*this);
    snap();
}

void Walker::setDestination(std::optional<Vec3> point) {
    // Giving the same point again keeps the plan, so no new search is made.
    if (std::exchange(destination_, point) != point) planned_ = false;
}

void Walker::snap() {
    const auto place = service<Navigator>().nearest(objectFeet(), Navigator::kSnapReach);
    surface_ = place ? place->surface : nullptr;
    mesh_ = place ? surface_->mesh() : nullptr;
    if (!place) return;
    settleAt(place->spot);
    placeObject();
}

float Walker::remainingDistance() {
    // Catching up first plans a destination that was set since the last frame. The distance runs
    // to the corridor's target, which may be short of the destination.
    if (!destination_ || !catchUp()) return 0;
    const float* goal = corridor_.getTarget();
    const std::span route(corridor_.getPath(), corridor_.getPathCount());
    return Path{mesh_->corners(position(), {goal[0], goal[1], goal[2]}, route)}.length();
}

bool Walker::catchUp() {
    // A rebuilt surface hands out another mesh, and polygons of the old one mean nothing there.
    // The shared pointer keeps the old mesh alive until snap replaces it.
    if (!surface_ || !surface_->isActiveAndEnabled() || surface_->mesh() != mesh_) {
        snap();
    } else if (agent_.object().position() != placedAt_) {
        followObject();
    }
    if (mesh_ && destination_ && !planned_) plan();
    return mesh_ != nullptr;
}

void Walker::settleAt(const Spot& spot) {
    // The corridor shrinks to a single polygon, so any earlier plan is lost.
    corridor_.reset(spot.polygon, &spot.point.x);
    planned_ = false;
}

void Walker::followObject() {
    // A move longer than this is a teleport, which walls do not stop.
    constexpr float kLongestShove = 1.5f;
    const Vec3 feet = objectFeet();
    if (glm::length(maths::flat(feet - position())) <= kLongestShove &&
        std::abs(feet.y - position().y) < 2 * kLongestShove) {
        // A short shove slides along the mesh and stops at walls. A longer move looks for a spot
        // on the same island within 1.5, and failing that for any surface.
        moveTo(feet);
    } else if (const auto connected = mesh_->nearest(feet, kLongestShove, corridor_.getFirstPoly())) {
        settleAt(*connected);
    } else {
        snap();
        return;
    }
    placeObject();
}

void Walker::plan() {
    planned_ = true;
    const Spot goal = mesh_->goalFor(spot(), *destination_);
    std::vector<dtPolyRef> route(corridor_.getPath(), corridor_.getPath() + corridor_.getPathCount());
    // A goal that moves within the corridor's last polygon keeps the route and only shifts the
    // target.
    if (route.back() != goal.polygon) {
        route = mesh_->route(spot(), goal);
        // At 0 the next walk with a corner to cut tries a shortcut at once.
        framesWalked_ = 0;
    }
    corridor_.setCorridor(&goal.point.x, route.data(), static_cast<int>(route.size()));
}

void Walker::walk(float elapsed) {
    constexpr int kCornersAhead = 5;
    constexpr int kFramesBetweenShortcuts = 15;
    constexpr float kShortcutRange = 30;

    start_ = position();
    heading_ = firmPush_ = softPush_ = {};
    const float wanted = destination_ && !stopped ? std::max(agent_.speed, 0.0f) : 0;
    // Speed builds up by the acceleration but drops at once. At 40 and 0.02 seconds a frame it
    // goes 0.8, 1.6, 2.4, 3.2, 3.5.
    speed_ = std::min(wanted, speed_ + agent_.acceleration * elapsed);
    // Taken from the wanted speed, so an agent that has arrived still counts as willing to move
    // and can be pushed aside.
    stride_ = wanted * elapsed;
    if (stride_ <= 0) return;

    std::array<Vec3, kCornersAhead> corners;
    std::array<unsigned char, kCornersAhead> flags;
    std::array<dtPolyRef, kCornersAhead> polygons;
    const int count = corridor_.findCorners(&corners[0].x, flags.data(), polygons.data(), kCornersAhead, mesh_->query(),
                                            mesh_->filter());
    float ahead = 0;
    for (int i = 0; i < count; ++i) ahead += glm::length(maths::flat(corners[i] - (i > 0 ? corners[i - 1] : start_)));
    // Only a last corner that is the path's end brings the stopping distance into play.
    if (count > 0 && (flags[count - 1] & DT_STRAIGHTPATH_END)) ahead -= agent_.stoppingDistance;
    if (ahead < 1e-3f) {
        speed_ = 0;
        return;
    }

    // One frame may pass several corners. With 1 left and a corner 0.3 away, the other 0.7 goes
    // along the next leg.
    float left = std::min(speed_ * elapsed, ahead);
    for (int i = 0; i < count && left > maths::kTiny; ++i) {
        const Vec3 leg = maths::flat(corners[i] - position());
        heading_ = maths::normalised(leg);
        moveTo(position() + maths::clampLength(leg, left));
        left -= glm::length(leg);
    }
    // The search goes by the middles of the polygons' edges, and may bend where there is a straight way.
    if (count > 1 && framesWalked_++ % kFramesBetweenShortcuts == 0) {
        corridor_.optimizePathVisibility(&corners[1].x, kShortcutRange, mesh_->query(), mesh_->filter());
    }
}

void Walker::giveWay(const Walker& other, Vec3 away, float depth) {
    constexpr float kOncoming = -0.3f;
    constexpr float kSameGoal = 2;
    if (stride_ <= 0) return;
    // A positive stride implies a destination, so both may be dereferenced below when neither
    // stands.
    const bool stands = other.stride_ <= 0;
    // Those with one goal gather round it; stepping aside would set them circling.
    if (!stands && glm::distance(*destination_, *other.destination_) < kSameGoal) {
        firmPush_ += away * depth / 2.0f;
        return;
    }

    const Vec3 right = glm::cross(axis::up, heading_);
    // This is 1 when the other is straight ahead and 0 when it is beside or behind. In a tie both
    // step to their own right, which lets two that meet head on pass.
    const float inFront = std::max(0.0f, -glm::dot(away, heading_));
    const Vec3 sidestep = (glm::dot(away, right) < -1e-3f ? -right : right) * inFront;
    // One that stands or comes the other way only slows it down, or a doorway would hold both for ever.
    if (stands || glm::dot(heading_, other.heading_) < kOncoming) {
        softPush_ += (away + sidestep) * depth;
    } else {
        // Each of the two takes half of the overlap.
        firmPush_ += away * depth / 2.0f + sidestep * std::min(depth / 2, stride_ / 4);
    }
}

void Walker::finish(float elapsed) {
    constexpr float kSoftShare = 0.75f;
    // Measured before any push. Soft pushes are held to three quarters of it: after a step of 0.1
    // they take back at most 0.075, so the agent still gets ahead.
    const float stepped = glm::distance(position(), start_);
    const Vec3 push =
        maths::clampLength(firmPush_, 1.5f * stride_) + maths::clampLength(softPush_, kSoftShare * stepped);
    if (push != Vec3(0)) moveTo(position() + push);

    // Includes the pushes, but not outside moves, which catchUp took in before start_ was set.
    velocity_ = elapsed > 0 ? (position() - start_) / elapsed : Vec3(0);
    placeObject();
    if (heading_ != Vec3(0) && agent_.turnSpeed > 0) {
        Object& object = agent_.object();
        const Quat facing = maths::angleAxis(maths::yawOf(heading_), axis::up);
        object.setRotation(maths::rotateTowards(object.rotation(), facing, agent_.turnSpeed * elapsed));
    }
}

void Walker::placeObject() {
    Object& object = agent_.object();
    object.setPosition(position() + axis::up * agent_.baseOffset);
    // Read back rather than computed, because catchUp compares exactly and would take a rounding
    // difference for an outside move.
    placedAt_ = object.position();
}

}  // namespace engine::navigation::detail
