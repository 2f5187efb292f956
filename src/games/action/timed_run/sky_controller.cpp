/*
 * Lights the level by copying one of three skies into the environment; course 6 still gets sky 1,
 * and course 7 the last.
 */
#include "games/action/timed_run/sky_controller.h"

namespace funfair::timed_run {
namespace {

constexpr int kSecondSkyFrom = 4;
constexpr int kThirdSkyFrom = 7;

}  // namespace

void SkyController::chooseSky(int id) {
    const int sky = id < kSecondSkyFrom ? 0 : id < kThirdSkyFrom ? 1 : 2;
    static_cast<Atmosphere&>(*environment) = skyMaterials.at(sky);
}

}  // namespace funfair::timed_run
