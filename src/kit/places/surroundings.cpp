/*
 * Puts a setting round a map: a fairground when the look names a land, and otherwise a playroom.
 * The options are handed on to whichever is built, and the light found inside it is adjusted
 * afterwards.
 */
#include "kit/places/surroundings.h"

#include "engine/render/environment.h"

namespace funfair::kit {

Object& surround(Object& parent, const Surroundings& look, const SurroundingsOptions& options) {
    // Only the chosen branch runs, so just one place is built. The wall height and the ceiling
    // have no effect outdoors.
    Object& place = look.land ? fairground(parent, {.at = options.at,
                                                    .size = options.size,
                                                    .mood = look.mood,
                                                    .land = *look.land,
                                                    .pattern = look.pattern,
                                                    .fence = std::nullopt,
                                                    .allRound = options.allRound,
                                                    .seed = options.seed})
                              : playroom(parent, {.at = options.at,
                                                  .size = options.size,
                                                  .mood = look.mood,
                                                  .pattern = look.pattern,
                                                  .wallHeight = options.wallHeight,
                                                  .allRound = options.allRound,
                                                  .seed = options.seed,
                                                  .ceiling = options.ceiling});
    // The light is looked up among the children because the builders return only the place. If
    // none is found, the shadow distance is not applied.
    if (const Ref<Environment> light = place.getInChildren<Environment>())
        light->sun.shadowDistance = options.shadowDistance;
    return place;
}

}  // namespace funfair::kit
