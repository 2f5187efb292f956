#pragma once

#include <memory>

#include "engine/physics/detail/proxy.h"

class btCollisionShape;

namespace engine::physics::detail {

/// One collider as a shape of Bullet's, whose user pointer leads back here.
class Part {
public:
    /// A dynamic part takes the hull of a mesh, since Bullet cannot move a hollow one.
    Part(Proxy& proxy, bool dynamic);
    Part(const Part&) = delete;
    ~Part();

    static const Part& of(const btCollisionShape& shape);

    btCollisionShape& shape() const { return *shape_; }

    Proxy& proxy;
    const Form form;

private:
    std::unique_ptr<btCollisionShape> shape_;
};

}  // namespace engine::physics::detail
