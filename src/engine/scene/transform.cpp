/*
 * Stores local poses and derives world poses on demand. The setters end in setLocal, which marks
 * the transform and its descendants stale and tells their watchers; the next read recomputes,
 * bringing the parents up to date first. A fresh transform therefore has fresh parents, and
 * markStale relies on that to stop early.
 */
#include "engine/scene/transform.h"

#include "engine/scene/object.h"

namespace engine {

PoseWatcher::PoseWatcher(Transform& watched) : watched_(watched), next_(std::exchange(watched.watchers_, this)) {}

PoseWatcher::~PoseWatcher() {
    // Walks the links rather than the nodes, so that removing the first watcher needs no special
    // case.
    PoseWatcher** link = &watched_.watchers_;
    while (*link != this) link = &(*link)->next_;
    *link = next_;
}

void Transform::setLocal(Vec3 position, Quat rotation, Vec3 scale) {
    // An unchanged pose keeps its version and alerts no watcher.
    if (position == localPosition_ && rotation == localRotation_ && scale == localScale_) return;
    // Nothing could be drawn or collided there, and the physics library corrupts its memory on such a pose.
    if (!maths::isFinite(position) || !maths::isFinite(rotation) || !maths::isFinite(scale)) {
        Log::error(
            "\"{}\" stays where it was: it was given a pose that is not finite, at ({}, {}, {}), turned "
            "({}, {}, {}, {}), scaled ({}, {}, {})",
            static_cast<const Object&>(*this).name, position.x, position.y, position.z, rotation.x, rotation.y,
            rotation.z, rotation.w, scale.x, scale.y, scale.z);
        return;
    }
    localPosition_ = position;
    localRotation_ = rotation;
    localScale_ = scale;
    markStale();
}

Vec3 Transform::worldScale() const {
    // Undoing the world rotation leaves only the stretch: for a scale of (2, 3, 4) under any turn,
    // the diagonal reads 2, 3, 4.
    const glm::mat3 stretch = glm::mat3_cast(glm::conjugate(rotation())) * glm::mat3(matrix());
    return {stretch[0].x, stretch[1].y, stretch[2].z};
}

void Transform::setPosition(Vec3 position) {
    setLocalPosition(above_ ? above_->toLocal(position) : position);
}

void Transform::setRotation(Quat rotation) {
    // World rotation is parent times local, so the parent's is undone from the left. The conjugate
    // is the inverse because rotations have unit length.
    setLocalRotation(above_ ? glm::conjugate(above_->rotation()) * rotation : rotation);
}

void Transform::setForward(Vec3 direction, Vec3 up) {
    if (glm::length(direction) >= maths::kTiny) setRotation(maths::lookRotation(direction, up));
}

Vec3 Transform::toLocal(Vec3 worldPoint) const {
    const Vec3 inParent = above_ ? above_->toLocal(worldPoint) : worldPoint;
    // Undoes position, rotation and scale in that order, the reverse of how they apply. Unturned
    // at x = 1 with scale 2, the parent-space x = 5 becomes (5 - 1) / 2 = 2.
    Vec3 point = glm::conjugate(localRotation_) * (inParent - localPosition_);
    for (int i = 0; i < 3; ++i) point[i] = std::abs(localScale_[i]) < 1e-12f ? 0 : point[i] / localScale_[i];
    return point;
}

void Transform::recompute() const {
    world_.matrix = maths::compose(localPosition_, localRotation_, localScale_);
    world_.rotation = localRotation_;
    if (above_) {
        const WorldPose& parent = above_->world();
        world_.matrix = parent.matrix * world_.matrix;
        world_.rotation = parent.rotation * world_.rotation;
    }
    // Counts recomputations, not moves: several changes between two reads raise it by one.
    ++world_.version;
    stale_ = false;
}

void Transform::markStale() {
    // Everything below a stale transform is stale already.
    if (stale_) return;
    stale_ = true;
    for (PoseWatcher* watcher = watchers_; watcher; watcher = watcher->next_) watcher->onMoved();
    for (Transform* child : children_) child->markStale();
}

}  // namespace engine
