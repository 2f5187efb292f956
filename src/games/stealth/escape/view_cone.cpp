/*
 * Casts a fan of rays from the object and turns their ends into a flat mesh, so that the drawn
 * view is cut off where obstacles stand. The late frame first wires the renderers and leaves out
 * cones outside the picture, then eases the angle and rebuilds the fan. Rays run in order of
 * rising angle, and where two neighbours disagree a bisection finds the obstacle's edge between
 * them. Both renderers share one mesh, so a single rebuild serves both.
 */
#include "games/stealth/escape/view_cone.h"

#include "engine/physics/physics.h"
#include "engine/render/camera.h"

namespace funfair::escape {

void ViewCone::onCreate() {
    viewMesh = Mesh::from();
    if (viewRenderer) viewRenderer->mesh = viewMesh;
    if (redRenderer) redRenderer->mesh = viewMesh;
}

bool ViewCone::isOnScreen() const {
    const Ref<Camera> camera = Camera::main();
    if (!camera || !viewRenderer || !viewRenderer->isActiveAndEnabled()) return false;
    const Vec3 middle = object().position();
    Vec2 low(1e9f), high(-1e9f);
    bool isAhead = false;
    // The corners of a box 0.3 of the radius deep, which takes in rays at the default slope of
    // 0.2. Corners behind the camera are left out, as their projection would spoil the bounds.
    for (const float x : {-viewRadius, viewRadius}) {
        for (const float y : {-viewRadius * 0.3f, 0.0f}) {
            for (const float z : {-viewRadius, viewRadius}) {
                const Vec3 seen = camera->worldToViewport(middle + Vec3(x, y, z));
                if (seen.z <= 0) continue;
                isAhead = true;
                low = glm::min(low, Vec2(seen));
                high = glm::max(high, Vec2(seen));
            }
        }
    }
    return isAhead && high.x >= 0 && low.x <= 1 && high.y >= 0 && low.y <= 1;
}

void ViewCone::onLateFrame() {
    // Content may wire the renderers after creation.
    if (viewRenderer && viewRenderer->mesh != viewMesh) viewRenderer->mesh = viewMesh;
    if (redRenderer && redRenderer->mesh != viewMesh) redRenderer->mesh = viewMesh;
    // Out of the picture the angle rests too: a widening goes on from where it was once the cone
    // is back.
    if (!isOnScreen()) return;
    if (viewAngle == wantedAngle) {
        isWidening = false;
    } else if (isWidening) {
        viewAngle += (wantedAngle - viewAngle) * std::clamp(Time::physicsStep() * 15, 0.0f, 1.0f);
    }
    draw();
}

Vec3 ViewCone::directionOf(float angleInDegrees, bool angleIsGlobal) const {
    if (!angleIsGlobal) angleInDegrees += object().euler().y;
    const float a = glm::radians(angleInDegrees);
    // Angle 0 points along +z, 90 along +x. The level part has length 1 and the tilt is added to
    // it, so a miss at radius 10 ends 10 away on the level and, at -0.2, 2 lower.
    return {std::sin(a), tilt, std::cos(a)};
}

ViewCone::ViewHit ViewCone::castView(float globalAngle) const {
    const Vec3 direction = directionOf(globalAngle, true);
    const Vec3 from = object().position();
    if (const auto hit = physics::raycast({from, direction}, viewRadius, obstacleMask)) {
        return {true, hit->point, hit->distance, globalAngle};
    }
    return {false, from + direction * viewRadius, viewRadius, globalAngle};
}

ViewCone::Edge ViewCone::findEdge(ViewHit minViewCast, ViewHit maxViewCast) const {
    float minAngle = minViewCast.angle;
    float highAngle = maxViewCast.angle;
    Vec3 minPoint(0), maxPoint(0);
    // Each round halves the gap, judged against the lower ray: four rounds narrow 10 degrees to
    // 0.625. A side that no round moves keeps its zero point, which `draw` takes as unset.
    for (int i = 0; i < edgeResolveIterations; ++i) {
        const float angle = (minAngle + highAngle) / 2;
        const ViewHit cast = castView(angle);
        const bool exceeded = std::abs(minViewCast.reach - cast.reach) > edgeDistanceThreshold;
        if (cast.hit == minViewCast.hit && !exceeded) {
            minAngle = angle;
            minPoint = cast.point;
        } else {
            highAngle = angle;
            maxPoint = cast.point;
        }
    }
    return {minPoint, maxPoint};
}

void ViewCone::draw() {
    // At 0.1 rays per degree, 90 degrees gives 9 steps of 10 degrees, and so 10 rays; 4 degrees
    // rounds to 0.
    const int stepCount = maths::roundHalfEven(viewAngle * meshResolution);
    // Too few rays for a fan: nothing is drawn.
    if (stepCount < 1) return viewMesh->set({});
    const float stepAngle = viewAngle / static_cast<float>(stepCount);
    const float yaw = maths::yawOf(object().forward());
    const float height = object().position().y;
    std::vector<Vec3> points;
    ViewHit old;
    for (int i = 0; i <= stepCount; ++i) {
        const float angle = yaw - viewAngle / 2 + stepAngle * static_cast<float>(i);
        const ViewHit cast = castView(angle);
        if (i > 0) {
            const bool exceeded = std::abs(old.reach - cast.reach) > edgeDistanceThreshold;
            // Two misses both reach the full radius, so only a hit beside a miss, or two hits at
            // depths far enough apart, needs an edge.
            if (old.hit != cast.hit || (old.hit && cast.hit && exceeded)) {
                const Edge edge = findEdge(old, cast);
                if (glm::dot(edge.pointA, edge.pointA) >= 1e-10f)
                    points.emplace_back(edge.pointA.x, height, edge.pointA.z);
                if (glm::dot(edge.pointB, edge.pointB) >= 1e-10f)
                    points.emplace_back(edge.pointB.x, height, edge.pointB.z);
            }
        }
        points.push_back(cast.point);
        old = cast;
    }

    MeshData data;
    const Vec3 drop(0, -floorDrop, 0);
    data.vertices.push_back({.position = drop, .colour = colours::white});
    for (const Vec3& point : points) {
        data.vertices.push_back(
            {.position = object().toLocal(point) + drop + Vec3(0, 0, maskCutawayDistance), .colour = colours::white});
    }
    const int count = static_cast<int>(data.vertices.size());
    // One triangle for each gap between rim points, all from vertex 0: 10 rim points give 9. This
    // relies on the points being in order of angle.
    for (int k = 0; k + 2 < count; ++k) {
        data.indices.insert(data.indices.end(),
                            {0, static_cast<std::uint32_t>(k + 1), static_cast<std::uint32_t>(k + 2)});
    }
    data.computeNormals();
    viewMesh->set(std::move(data));
}

}  // namespace funfair::escape
