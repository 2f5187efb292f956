/*
 * Tests an object's components by dynamic_cast, then climbs parent by parent until one matches or
 * none is left.
 */
#include "engine/physics/mover.h"

namespace engine {

Ref<Object> Mover::nearestTo(Object& object) {
    for (const auto& component : object.components()) {
        if (dynamic_cast<const Mover*>(component.get())) return object;
    }
    return object.parent() ? nearestTo(*object.parent()) : nullptr;
}

}  // namespace engine
