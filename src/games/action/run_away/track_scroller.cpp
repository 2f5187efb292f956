/*
 * Scrolls an environment past a runner who stays in place. reset() lays the segments end to end
 * from z = -60, so at -60, 0, 60 and so on, and needs manager to be set; onFrame() moves them back
 * and reuses those that have passed.
 */
#include "games/action/run_away/track_scroller.h"

#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "games/action/run_away/game_manager.h"

namespace funfair::run_away {
namespace {

constexpr float kTrackY = -0.15f;
constexpr float kFirstZ = -60;
/// A segment this far behind is put back in front.
constexpr float kBackZ = -180;

}  // namespace

void TrackScroller::reset() {
    building->setActive(true);
    Environment::current().fog.colour = environmentColours;
    manager->cameraHandle->eye->background = environmentColours;
    for (int i = 0; i < std::ssize(paths); ++i) {
        paths[i]->setPosition({0, kTrackY, kFirstZ + kSegmentLength * i});
    }
}

void TrackScroller::onFrame() {
    if (!manager || !LevelLife::instance->isPlaying()) return;
    const Vec3 step = axis::back * trackSpeed * Time::delta();
    building->setPosition(building->position() + step);
    for (const Ref<Object>& path : paths) path->setPosition(path->position() + step);
    for (int i = 0; i < std::ssize(paths); ++i) {
        Object& path = *paths[i];
        if (path.position().z > kBackZ) continue;
        const Object& before = *paths[(i + std::ssize(paths) - 1) % std::ssize(paths)];
        // Placed from its neighbour and not at a fixed z, so an overshoot leaves no gap. With four
        // segments, when the first is at -180.2 the last is at -0.2, and the first goes to 59.8.
        path.setPosition(before.position() + axis::forward * kSegmentLength);
    }
}

}  // namespace funfair::run_away
