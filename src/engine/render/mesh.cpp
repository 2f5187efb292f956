/*
 * Builds, joins and keeps triangle meshes. A Mesh either holds one version in slot 0 or has a
 * builder that fills a slot for each detail when `data` asks for it. buildAhead moves that work to
 * another thread and leaves a future in building_, which `data` later trades for the finished
 * version; the worker itself touches only its jobs, not the slots. For pools, extend adds vertices
 * and takeAdded hands them over, while taken_ keeps the indices running on.
 */
#include "engine/render/mesh.h"

namespace engine {

Bounds MeshData::bounds() const {
    Bounds box;
    for (const Vertex& vertex : vertices) box.include(vertex.position);
    return box;
}

void MeshData::computeNormals() {
    for (Vertex& vertex : vertices) vertex.normal = Vec3(0);
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        Vertex& a = vertices[indices[i]];
        Vertex& b = vertices[indices[i + 1]];
        Vertex& c = vertices[indices[i + 2]];
        // Its length weighs each triangle by its area.
        const Vec3 normal = glm::cross(b.position - a.position, c.position - a.position);
        for (Vertex* corner : {&a, &b, &c}) corner->normal += normal;
    }
    for (Vertex& vertex : vertices) {
        const float length = glm::length(vertex.normal);
        // A vertex that no triangle uses, or only ones without area, has no direction to scale and
        // would divide by zero.
        vertex.normal = length > 0 ? vertex.normal / length : axis::up;
    }
}

void MeshData::append(const MeshData& other, const Mat4& matrix) {
    const glm::mat3 axes(matrix);
    const bool mirrored = glm::determinant(axes) < 0;
    // Cofactors turn normals as the inverse transpose does, and exist even when an axis is scaled to nothing.
    const glm::mat3 cofactors(glm::cross(axes[1], axes[2]), glm::cross(axes[2], axes[0]), glm::cross(axes[0], axes[1]));

    const auto first = static_cast<std::uint32_t>(vertices.size());
    // Only an empty mesh reserves: an exact reserve at each append would defeat the vector's
    // growth and copy everything again each time.
    if (first == 0) {
        vertices.reserve(other.vertices.size());
        indices.reserve(other.indices.size());
    }
    for (Vertex vertex : other.vertices) {
        vertex.position = Vec3(matrix * Vec4(vertex.position, 1));
        // Cofactors are the inverse transpose times the determinant, so a mirroring matrix would
        // point normals inward; negating them first undoes that. The triangles below swap two
        // corners for the same reason.
        const Vec3 normal = cofactors * (mirrored ? -vertex.normal : vertex.normal);
        if (const float length = glm::length(normal); length > 0) vertex.normal = normal / length;
        vertices.push_back(vertex);
    }
    for (std::size_t i = 0; i + 2 < other.indices.size(); i += 3) {
        for (int corner : {0, mirrored ? 2 : 1, mirrored ? 1 : 2}) indices.push_back(first + other.indices[i + corner]);
    }
}

MeshPtr Mesh::from(MeshData data) {
    const MeshPtr mesh(new Mesh);
    mesh->set(std::move(data));
    return mesh;
}

MeshPtr Mesh::lazy(const Bounds& bounds, Builder build) {
    const MeshPtr mesh(new Mesh);
    mesh->bounds_ = bounds;
    mesh->build_ = std::move(build);
    return mesh;
}

const MeshPtr& Mesh::quad() {
    static const MeshPtr square = [] {
        MeshData data{.indices = {0, 1, 2, 0, 2, 3}};
        for (Vec2 uv : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
            data.vertices.push_back({.position = Vec3(uv - 0.5f, 0), .normal = axis::back, .uv = uv});
        }
        return from(std::move(data));
    }();
    return square;
}

std::future<void> Mesh::buildAhead(std::span<const Wanted> wanted) {
    struct Job {
        std::shared_ptr<const Mesh> mesh;
        Detail detail;
        Builder build;
        std::promise<MeshData> result;
    };
    std::vector<Job> jobs;
    for (const auto& [mesh, detail] : wanted) {
        const auto index = static_cast<std::size_t>(detail);
        // A valid future means that the version is under way, which also drops a repeat within
        // `wanted`.
        if (!mesh->build_ || mesh->versions_[index] || mesh->building_[index].valid()) continue;
        Job& job = jobs.emplace_back(mesh->shared_from_this(), detail, mesh->build_);
        // Left here before the thread starts, so that `data` can already wait for it.
        mesh->building_[index] = job.result.get_future();
    }
    if (jobs.empty()) return {};
    return std::async(std::launch::async, [jobs = std::move(jobs)]() mutable {
        for (Job& job : jobs) {
            try {
                job.result.set_value(job.build(job.detail));
            } catch (...) {
                job.result.set_exception(std::current_exception());
            }
        }
        // The meshes are held only while they are built.
        jobs.clear();
    });
}

const MeshData& Mesh::data(Detail detail) const {
    const auto index = build_ ? static_cast<std::size_t>(detail) : 0;
    auto& version = versions_[index];
    // The slot is emptied before get() is called, so if the builder threw, the exception comes out
    // here and the next call builds afresh on its own thread.
    if (!version) version = building_[index].valid() ? std::exchange(building_[index], {}).get() : build_(detail);
    return *version;
}

void Mesh::forget(Detail detail) const {
    if (!build_) return;
    versions_[static_cast<int>(detail)].reset();
    // Dropping this future does not wait: a build under way runs on and its result is thrown away.
    building_[static_cast<int>(detail)] = {};
}

void Mesh::set(MeshData data) {
    // Has to come before `data` is moved from.
    bounds_ = data.bounds();
    build_ = nullptr;
    versions_ = {};
    building_ = {};
    versions_[0] = std::move(data);
    ++revision_;
}

std::uint32_t Mesh::extend(const std::vector<Vertex>& vertices) {
    std::vector<Vertex>& all = versions_[0]->vertices;
    // Counts the vertices already taken: with 100 taken and 20 waiting, the next index is 120.
    const auto first = static_cast<std::uint32_t>(taken_ + all.size());
    all.insert(all.end(), vertices.begin(), vertices.end());
    return first;
}

MeshPtr Mesh::pool(std::size_t room) {
    MeshData data;
    data.vertices.reserve(room);
    MeshPtr mesh = from(std::move(data));
    mesh->isPool_ = true;
    return mesh;
}

std::vector<Vertex> Mesh::takeAdded() const {
    std::vector<Vertex>& all = versions_[0]->vertices;
    taken_ += all.size();
    return std::exchange(all, {});
}

}  // namespace engine
