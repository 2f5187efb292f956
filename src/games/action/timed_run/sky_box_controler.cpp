/*
 * Picks one of three skies by course number and copies it into the environment: 3 gives sky 0, 4
 * gives 1, 7 gives 2.
 */
#include "games/action/timed_run/sky_box_controler.h"

namespace funfair::timed_run {
namespace {

constexpr int kSecondSkyFrom = 4;
constexpr int kThirdSkyFrom = 7;

}  // namespace

void SkyBoxControler::HandleSky(int id) {
    const int sky = id < kSecondSkyFrom ? 0 : id < kThirdSkyFrom ? 1 : 2;
    static_cast<Atmosphere&>(*environment) = skyBoxList.at(sky);
}

}  // namespace funfair::timed_run
