/*
 * Turns a path's local points into a world-space spline, which is kept until the object's pose
 * version changes.
 */
#include "engine/scene/spline_path.h"

#include "engine/scene/object.h"

namespace engine {

const Spline& SplinePath::spline() const {
    const Object& self = object();
    // Only the pose is compared, so edits to points alone go unnoticed.
    if (!built_ || builtFor_ != self.poseVersion()) {
        std::vector<Vec3> inWorld;
        inWorld.reserve(points.size());
        for (const Vec3& point : points) inWorld.push_back(self.toWorld(point));
        world_ = Spline(inWorld);
        builtFor_ = self.poseVersion();
        built_ = true;
    }
    return world_;
}

}  // namespace engine
