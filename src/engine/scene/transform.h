#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/maths.h"

namespace engine {

/// A pose below a parent, as content writes it: `{.at = {0, 1, 0}, .turn = {0, 90, 0}}`.
struct Pose {
    Vec3 at{0};
    /// Euler angles.
    Vec3 turn{0};
    Vec3 scale{1};
};

class Transform;

/// Hears of changes to one object, for a system that has too many objects to ask each for its poseVersion. It must not
/// outlive the object, and its callbacks may only take note.
class PoseWatcher {
public:
    explicit PoseWatcher(Transform& watched);
    PoseWatcher(const PoseWatcher&) = delete;
    PoseWatcher& operator=(const PoseWatcher&) = delete;

protected:
    ~PoseWatcher();

private:
    friend class Object;
    friend class Transform;

    /// The world pose has changed for the first time since it was last read.
    virtual void onMoved() = 0;
    /// See Object::announceRegrouping.
    virtual void onRegrouped() = 0;

    Transform& watched_;
    PoseWatcher* next_;
};

/// Where an Object is. Calls without "local" in their name are in world space, which is worked out only when asked for.
class Transform {
public:
    Vec3 localPosition() const { return localPosition_; }
    Quat localRotation() const { return localRotation_; }
    Vec3 localEuler() const { return maths::eulerAngles(localRotation_); }
    Vec3 localScale() const { return localScale_; }
    void setLocalPosition(Vec3 position) { setLocal(position, localRotation_, localScale_); }
    void setLocalRotation(Quat rotation) { setLocal(localPosition_, glm::normalize(rotation), localScale_); }
    void setLocalEuler(Vec3 angles) { setLocalRotation(maths::euler(angles)); }
    void setLocalScale(Vec3 scale) { setLocal(localPosition_, localRotation_, scale); }
    void setLocalScale(float scale) { setLocalScale(Vec3(scale)); }
    void setLocalPose(const Pose& pose) { setLocal(pose.at, maths::euler(pose.turn), pose.scale); }
    /// All three at once. `rotation` must have unit length.
    void setLocal(Vec3 position, Quat rotation, Vec3 scale);

    Vec3 position() const { return Vec3(matrix()[3]); }
    Quat rotation() const { return world().rotation; }
    Vec3 euler() const { return maths::eulerAngles(rotation()); }
    /// Exact unless a stretched parent has a turned child.
    Vec3 worldScale() const;
    const Mat4& matrix() const { return world().matrix; }
    void setPosition(Vec3 position);
    void setRotation(Quat rotation);
    void setEuler(Vec3 angles) { setRotation(maths::euler(angles)); }

    Vec3 forward() const { return rotation() * axis::forward; }
    Vec3 right() const { return rotation() * axis::right; }
    Vec3 up() const { return rotation() * axis::up; }
    /// Faces along a direction; does nothing when it has none.
    void setForward(Vec3 direction, Vec3 up = axis::up);
    void lookAt(Vec3 point, Vec3 up = axis::up) { setForward(point - position(), up); }

    void translate(Vec3 offset) { setPosition(position() + offset); }
    void rotate(Vec3 angles) { setRotation(maths::euler(angles) * rotation()); }
    /// Turns about its own axes.
    void rotateLocal(Vec3 angles) { setLocalRotation(localRotation_ * maths::euler(angles)); }

    Vec3 toWorld(Vec3 localPoint) const { return Vec3(matrix() * Vec4(localPoint, 1)); }
    /// An axis that is scaled to nothing gives 0.
    Vec3 toLocal(Vec3 worldPoint) const;

    /// Changes whenever the world pose may have, so that a system can skip what has not moved.
    std::uint32_t poseVersion() const { return world().version; }

protected:
    Transform() = default;
    ~Transform() = default;

private:
    // Only objects are transforms, and they keep the tree.
    friend class Object;
    friend class PoseWatcher;

    struct WorldPose {
        Mat4 matrix;
        Quat rotation;
        std::uint32_t version = 0;
    };

    const WorldPose& world() const {
        if (stale_) recompute();
        return world_;
    }
    void recompute() const;
    void markStale();

    Transform* above_ = nullptr;
    std::vector<class Object*> children_;
    PoseWatcher* watchers_ = nullptr;
    Vec3 localPosition_{0};
    Quat localRotation_;
    Vec3 localScale_{1};
    mutable bool stale_ = true;
    mutable WorldPose world_;
};

}  // namespace engine
