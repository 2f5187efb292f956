/*
 * Makes the runner seem to run by moving the track and the scenery backwards while the level is in
 * play. ResetMap() lays the segments in a row and colours the fog and the camera's background; it
 * needs manager to be set already. The row then works as a ring, with the rearmost segment going
 * back to the front.
 */
#include "games/action/run_away/ra_level_controller.h"

#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "games/action/run_away/run_away.h"

namespace funfair::run_away {
namespace {

constexpr float kTrackY = -0.15f;
constexpr float kFirstZ = -60;
/// A segment this far behind is put back in front.
constexpr float kBackZ = -180;

}  // namespace

void RALevelController::ResetMap() {
    building->setActive(true);
    Environment::current().fog.colour = colorEnvi;
    manager->cameraHandle->myCam->background = colorEnvi;
    for (int i = 0; i < std::ssize(paths); ++i) {
        paths[i]->setPosition({0, kTrackY, kFirstZ + kSegmentLength * i});
    }
}

void RALevelController::onFrame() {
    if (!manager || manager->gameState != GameState::Playing) return;
    const Vec3 step = axis::back * speedMapMove * Time::delta();
    building->setPosition(building->position() + step);
    for (const Ref<Object>& path : paths) path->setPosition(path->position() + step);
    // A second pass, after everything has moved: the first segment follows the last, which must
    // have taken this frame's step already or a gap would open.
    for (int i = 0; i < std::ssize(paths); ++i) {
        Object& path = *paths[i];
        if (path.position().z > kBackZ) continue;
        const Object& before = *paths[(i + std::ssize(paths) - 1) % std::ssize(paths)];
        path.setPosition(before.position() + axis::forward * kSegmentLength);
    }
}

}  // namespace funfair::run_away
