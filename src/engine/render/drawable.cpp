/*
 * Enters a Drawable in the shared roster when it is constructed.
 */
#include "engine/render/drawable.h"

#include "engine/render/roster.h"

namespace engine {

Drawable::Drawable() {
    service<Roster<Drawable>>().add(*this);
}

}  // namespace engine
