#pragma once

#include "engine/scene/object.h"

namespace engine {

/// Marks a component that moves its object: a body, a character controller or an agent. The colliders on that object
/// and below it set off triggers, even while the component is disabled. It calls Object::announceRegrouping when it
/// is created and destroyed.
class Mover {
public:
    /// The nearest object at or above this one that has a Mover, or none.
    static Ref<Object> nearestTo(Object& object);

protected:
    virtual ~Mover() = default;
};

}  // namespace engine
