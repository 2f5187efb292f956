#pragma once

#include <memory>

#include "engine/core/geometry.h"
#include "engine/physics/collision_mesh.h"
#include "engine/scene/object.h"

namespace engine {

class Rigidbody;
namespace physics::detail {
class Proxy;
struct Form;
}  // namespace physics::detail

/// How a surface grips and bounces. Two that meet use the geometric mean of their frictions, so one with none always
/// slides, and the larger of their bounces.
struct PhysicsMaterial {
    float friction = 0.6f;
    /// The share of its speed that a body keeps when it rebounds.
    float bounce = 0;
};

/// A shape that follows its object's pose and scale. It is solid, or a trigger that only reports what overlaps it. It
/// belongs to the nearest Rigidbody on its object or above. `setEnabled` switches it on and off.
class Collider : public Component {
public:
    ~Collider() override;

    bool hasTag(std::string_view tag) const { return object().hasTag(tag); }
    bool isTrigger() const { return trigger_; }
    void setTrigger(bool trigger);
    PhysicsMaterial material() const { return material_; }
    void setMaterial(PhysicsMaterial material) { material_ = material; }
    /// In the object's space.
    Vec3 centre() const { return centre_; }
    void setCentre(Vec3 centre);

    /// The body it belongs to, if any.
    Ref<Rigidbody> body() const;
    /// In world axes. It holds for a collider that is switched off too.
    Bounds bounds() const;
    /// Its surface in world space, three corners a triangle; a round one is faceted.
    std::vector<Vec3> triangles() const;
    /// False only for a mesh that is a surface.
    bool isConvex() const;

protected:
    Collider(Vec3 centre, bool trigger, PhysicsMaterial material);

    void onEnable() override;
    void onDisable() override;
    /// To be called when `form` would give a new answer.
    void reshape();
    /// Null while it is switched off.
    physics::detail::Proxy* proxy() const { return proxy_.get(); }

private:
    friend class physics::detail::Proxy;

    /// Its measures at this world scale.
    virtual physics::detail::Form form(Vec3 scale) const = 0;

    Vec3 centre_;
    bool trigger_;
    PhysicsMaterial material_;
    std::unique_ptr<physics::detail::Proxy> proxy_;
};

class BoxCollider : public Collider {
public:
    struct Options {
        Vec3 size{1};
        Vec3 centre{0};
        bool trigger = false;
        PhysicsMaterial material;
    };

    BoxCollider() : BoxCollider(Options{}) {}
    explicit BoxCollider(const Options& options);

    Vec3 size() const { return size_; }
    void setSize(Vec3 size);

private:
    physics::detail::Form form(Vec3 scale) const override;

    Vec3 size_;
};

/// It stays round: the largest part of the scale counts.
class SphereCollider : public Collider {
public:
    struct Options {
        float radius = 0.5f;
        Vec3 centre{0};
        bool trigger = false;
        PhysicsMaterial material;
    };

    SphereCollider() : SphereCollider(Options{}) {}
    explicit SphereCollider(const Options& options);

    float radius() const { return radius_; }
    void setRadius(float radius);

private:
    physics::detail::Form form(Vec3 scale) const override;

    float radius_;
};

enum class Axis { X, Y, Z };

class CapsuleCollider : public Collider {
public:
    struct Options {
        float radius = 0.5f;
        /// From tip to tip.
        float height = 2;
        Vec3 centre{0};
        Axis along = Axis::Y;
        bool trigger = false;
        PhysicsMaterial material;
    };

    CapsuleCollider() : CapsuleCollider(Options{}) {}
    explicit CapsuleCollider(const Options& options);

    float radius() const { return radius_; }
    float height() const { return height_; }
    void setSize(float radius, float height);

private:
    physics::detail::Form form(Vec3 scale) const override;

    float radius_;
    float height_;
    Axis along_;
};

class MeshCollider : public Collider {
public:
    struct Options {
        std::shared_ptr<const CollisionMesh> mesh;
        Vec3 centre{0};
        bool trigger = false;
        PhysicsMaterial material;
    };

    /// Throws without a mesh.
    explicit MeshCollider(Options options);

private:
    physics::detail::Form form(Vec3 scale) const override;

    std::shared_ptr<const CollisionMesh> mesh_;
};

/// A touch between two solid colliders, of which at least one belongs to a body that is not kinematic.
struct Collision {
    Collider& other;
    /// The collider on the receiver's side.
    Collider& own;
    Vec3 point;
    /// Points from the other towards the receiver.
    Vec3 normal;
    /// The other's velocity less the receiver's, just before they met.
    Vec3 relativeVelocity;
};

}  // namespace engine
