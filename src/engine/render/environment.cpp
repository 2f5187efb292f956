/*
 * Finds the atmosphere in force: the last working environment on the roster, or one shared default
 * when none is working. It is returned by reference, so changes reach the object itself.
 */
#include "engine/render/environment.h"

#include "engine/render/roster.h"

namespace engine {
namespace {

struct WorldAtmosphere : Service, Atmosphere {};

}  // namespace

Environment::Environment(Options options) : Atmosphere(options) {
    service<Roster<Environment>>().add(*this);
}

Atmosphere& Environment::current() {
    const auto working = service<Roster<Environment>>().working();
    if (working.empty()) return service<WorldAtmosphere>();
    return *working.back();
}

}  // namespace engine
