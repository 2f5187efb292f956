/*
 * Builds a fan-shaped mesh by casting rays across the view angle and joining the points where they
 * end. Late in each frame the shared mesh is linked to both renderers again, and if the fan may be
 * on screen its angle is eased and it is redrawn. DrawFieldOfView sweeps from one side to the
 * other through ViewCast and calls FindEdge where neighbouring rays disagree, so that the rim
 * follows the corners of obstacles. Reach and angle are read afresh at each redraw, so a change to
 * viewRadius shows at the next one.
 */
#include "games/stealth/escape/field_of_view.h"

#include "engine/physics/physics.h"
#include "engine/render/camera.h"

namespace funfair::HFP {

void HFP_FieldOfView::onCreate() {
    viewMesh = Mesh::from();
    if (viewRender) viewRender->mesh = viewMesh;
    if (redRender) redRender->mesh = viewMesh;
}

// Projects the corners of a box round the fan, viewRadius to each side and 0.3 of it downward, and
// asks whether their bounds overlap the viewport's range of 0 to 1.
bool HFP_FieldOfView::isOnScreen() const {
    const Ref<Camera> camera = Camera::main();
    if (!camera || !viewRender || !viewRender->isActiveAndEnabled()) return false;
    const Vec3 middle = object().position();
    Vec2 low(1e9f), high(-1e9f);
    bool isAhead = false;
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

void HFP_FieldOfView::onLateFrame() {
    // Content may wire the renderers after creation.
    if (viewRender && viewRender->mesh != viewMesh) viewRender->mesh = viewMesh;
    if (redRender && redRender->mesh != viewMesh) redRender->mesh = viewMesh;
    if (!isOnScreen()) return;
    if (viewAngle == maxAngle) {
        isChange = false;
    } else if (isChange) {
        viewAngle += (maxAngle - viewAngle) * std::clamp(Time::physicsStep() * 15, 0.0f, 1.0f);
    }
    DrawFieldOfView();
}

Vec3 HFP_FieldOfView::DirFromAngle(float angleInDegrees, bool angleIsGlobal) const {
    if (!angleIsGlobal) angleInDegrees += object().euler().y;
    const float a = glm::radians(angleInDegrees);
    // Only x and z together have unit length, so a ray that hits nothing ends exactly viewRadius
    // away horizontally, whatever AngleY is.
    return {std::sin(a), AngleY, std::cos(a)};
}

HFP_FieldOfView::ViewCastInfo HFP_FieldOfView::ViewCast(float globalAngle) const {
    const Vec3 direction = DirFromAngle(globalAngle, true);
    const Vec3 from = object().position();
    if (const auto hit = physics::raycast({from, direction}, viewRadius, obstacleMask)) {
        return {true, hit->point, hit->distance, globalAngle};
    }
    return {false, from + direction * viewRadius, viewRadius, globalAngle};
}

// Halves the angle between the two rays again and again, keeping the half where the result stops
// matching minViewCast. A gap of 10 degrees shrinks to 0.625 after four rounds. A side that no
// cast fell on keeps a zero point, which the caller leaves out.
HFP_FieldOfView::EdgeInfo HFP_FieldOfView::FindEdge(ViewCastInfo minViewCast, ViewCastInfo maxViewCast) const {
    float minAngle = minViewCast.angle;
    float maxAngle_ = maxViewCast.angle;
    Vec3 minPoint(0), maxPoint(0);
    for (int i = 0; i < edgeResolveIterations; ++i) {
        const float angle = (minAngle + maxAngle_) / 2;
        const ViewCastInfo cast = ViewCast(angle);
        const bool exceeded = std::abs(minViewCast.dst - cast.dst) > edgeDstThreshold;
        if (cast.hit == minViewCast.hit && !exceeded) {
            minAngle = angle;
            minPoint = cast.point;
        } else {
            maxAngle_ = angle;
            maxPoint = cast.point;
        }
    }
    return {minPoint, maxPoint};
}

void HFP_FieldOfView::DrawFieldOfView() {
    const int stepCount = maths::roundHalfEven(viewAngle * meshResolution);
    // Too few rays for a fan: nothing is drawn.
    if (stepCount < 1) return viewMesh->set({});
    const float stepAngle = viewAngle / static_cast<float>(stepCount);
    const float yaw = maths::yawOf(object().forward());
    const float height = object().position().y;
    std::vector<Vec3> points;
    ViewCastInfo old;
    // Runs through stepCount itself to close the far side: 90 degrees at 0.1 rays per degree gives
    // 9 steps of 10 degrees and so 10 rays.
    for (int i = 0; i <= stepCount; ++i) {
        const float angle = yaw - viewAngle / 2 + stepAngle * static_cast<float>(i);
        const ViewCastInfo cast = ViewCast(angle);
        if (i > 0) {
            const bool exceeded = std::abs(old.dst - cast.dst) > edgeDstThreshold;
            if (old.hit != cast.hit || (old.hit && cast.hit && exceeded)) {
                const EdgeInfo edge = FindEdge(old, cast);
                if (glm::dot(edge.pointA, edge.pointA) >= 1e-10f)
                    points.emplace_back(edge.pointA.x, height, edge.pointA.z);
                if (glm::dot(edge.pointB, edge.pointB) >= 1e-10f)
                    points.emplace_back(edge.pointB.x, height, edge.pointB.z);
            }
        }
        // Edge points go in before the ray that revealed them, which keeps the rim in order of
        // angle; the triangles below join neighbours in this list.
        points.push_back(cast.point);
        old = cast;
    }

    MeshData data;
    data.vertices.push_back({.position = Vec3(0), .colour = colours::white});
    for (const Vec3& point : points) {
        data.vertices.push_back(
            {.position = object().toLocal(point) + Vec3(0, 0, maskCutawayDst), .colour = colours::white});
    }
    const int count = static_cast<int>(data.vertices.size());
    // Every triangle starts at vertex 0, the apex, so 10 rim points give 11 vertices and 9
    // triangles.
    for (int k = 0; k + 2 < count; ++k) {
        data.indices.insert(data.indices.end(),
                            {0, static_cast<std::uint32_t>(k + 1), static_cast<std::uint32_t>(k + 2)});
    }
    data.computeNormals();
    viewMesh->set(std::move(data));
}

}  // namespace funfair::HFP
