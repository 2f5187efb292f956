/*
 * Keeps a collider's settings in step with its Proxy, which stands for it in the simulation while
 * it is switched on. onEnable makes the proxy and onDisable drops it; a setter that alters the
 * measures stores the value and calls reshape. The kinds of collider supply their measures through
 * form, which turns their sizes and a world scale into a Form.
 */
#include "engine/physics/collider.h"

#include "engine/physics/detail/proxy.h"
#include "engine/physics/rigidbody.h"

namespace engine {

using physics::detail::Form;
using physics::detail::Proxy;

Collider::Collider(Vec3 centre, bool trigger, PhysicsMaterial material)
    : centre_(centre), trigger_(trigger), material_(material) {}

Collider::~Collider() = default;

void Collider::setTrigger(bool trigger) {
    // The flag is stored first, since the new proxy is built from this collider. An unchanged flag
    // keeps the old proxy.
    if (std::exchange(trigger_, trigger) != trigger && proxy_) proxy_ = std::make_unique<Proxy>(*this);
}

void Collider::setCentre(Vec3 centre) {
    centre_ = centre;
    reshape();
}

Ref<Rigidbody> Collider::body() const {
    return object().getInParents<Rigidbody>();
}

Bounds Collider::bounds() const {
    return Proxy::shapeOf(*this).bounds();
}

std::vector<Vec3> Collider::triangles() const {
    return Proxy::shapeOf(*this).triangles();
}

bool Collider::isConvex() const {
    const CollisionMesh* mesh = form(Vec3(1)).mesh;
    return !mesh || mesh->isConvex();
}

void Collider::onEnable() {
    proxy_ = std::make_unique<Proxy>(*this);
}

void Collider::onDisable() {
    proxy_.reset();
}

void Collider::reshape() {
    if (proxy_) proxy_->onMoved();
}

BoxCollider::BoxCollider(const Options& options)
    : Collider(options.centre, options.trigger, options.material), size_(options.size) {}

void BoxCollider::setSize(Vec3 size) {
    size_ = size;
    reshape();
}

Form BoxCollider::form(Vec3 scale) const {
    return Form::box(size_ * scale);
}

SphereCollider::SphereCollider(const Options& options)
    : Collider(options.centre, options.trigger, options.material), radius_(options.radius) {}

void SphereCollider::setRadius(float radius) {
    radius_ = radius;
    reshape();
}

Form SphereCollider::form(Vec3 scale) const {
    scale = glm::abs(scale);
    return Form::capsule(radius_ * std::max({scale.x, scale.y, scale.z}), 0);
}

CapsuleCollider::CapsuleCollider(const Options& options)
    : Collider(options.centre, options.trigger, options.material),
      radius_(options.radius),
      height_(options.height),
      along_(options.along) {}

void CapsuleCollider::setSize(float radius, float height) {
    radius_ = radius;
    height_ = height;
    reshape();
}

Form CapsuleCollider::form(Vec3 scale) const {
    // The two axes across are found by counting on from this one: for Z, which is 2, they are 0
    // and 1.
    const int along = static_cast<int>(along_);
    scale = glm::abs(scale);
    Form form =
        Form::capsule(radius_ * std::max(scale[(along + 1) % 3], scale[(along + 2) % 3]), height_ * scale[along]);
    // The capsule is made along y, so for x or z it is laid over by a quarter turn. Its two ends
    // are alike, so either sense will do.
    if (along_ != Axis::Y) form.turn = maths::angleAxis(90, along_ == Axis::X ? axis::forward : axis::right);
    return form;
}

MeshCollider::MeshCollider(Options options)
    : Collider(options.centre, options.trigger, options.material), mesh_(std::move(options.mesh)) {
    // form reads through mesh_ without a test, so it must not be null from the start.
    if (!mesh_) throw std::invalid_argument("a mesh collider needs a mesh");
}

Form MeshCollider::form(Vec3 scale) const {
    return Form::scaled(*mesh_, scale);
}

}  // namespace engine
