/*
 * Turns a course template into the level's course, copies out its waypoints and places its
 * billboards to face the camera. `cam` has to be set by then, as `init` is given it as the target.
 */
#include "games/action/road_runner/map_manager.h"

#include "ads/ingame/audio/ad_audio_helper.h"
#include "ads/ingame/billboards/ad_canvas_helper.h"
#include "engine/render/camera.h"

namespace funfair::Road {
namespace {

constexpr float kBillboardScale = 1.5f;
constexpr float kBillboardReach = 5000;

}  // namespace

void MapController::init(Object& target) {
    for (const Ref<Object>& place : admixPos) {
        const auto board = AdCanvasHelper::genAd(AdCanvasSize::Size6x5, "MapController", place->position(), false,
                                                 Vec3(0), target, kLookAlways, false, -1);
        // Without a board there is nothing to turn or scale, so the loop goes on to the next
        // place.
        if (!board) continue;
        board->object().setEuler({0, 180, 0});
        board->object().setLocalScale(kBillboardScale);
    }
    AdCanvasHelper::initClick(true, kBillboardReach, "UI");
}

void MapManager::onFirstFrame() {
    AdCanvasHelper::onChangeCamera(cam->get<Camera>());
    AdAudioHelper::show(canvas, recAdAudio);
}

void MapManager::GenMap(int id) {
    // The index is from 0 and checked by `at`, which throws when it is out of range.
    Object& course = instantiate(mapControllerList.at(id), object());
    const Ref<MapController> map = course.get<MapController>();
    posMoveList = map->posMoveList;
    map->init(*cam);
}

void MapManager::GenMapRandom() {
    GenMap(Random::below(0, std::ssize(mapControllerList)));
}

}  // namespace funfair::Road
