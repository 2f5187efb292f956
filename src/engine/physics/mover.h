#pragma once

namespace engine {

class Object;

/// Marks a component that moves its object: a body, a character controller or an agent. The colliders on that object
/// and below it set off triggers, even while the component is disabled.
class Mover {
protected:
    virtual ~Mover() = default;

    /// To be called when one comes to an object or leaves it.
    static void announceChange(Object& object);
};

}  // namespace engine
