/*
 * Makes one course from the templates, keeps its waypoints for the runner to follow and puts up
 * its billboards. `eye` must be set before a course is made.
 */
#include "games/action/road_runner/course_maker.h"

#include "ads/ingame/audio/ad_audio_helper.h"
#include "ads/ingame/billboards/ad_canvas_helper.h"
#include "engine/render/camera.h"

namespace funfair::road_runner {
namespace {

constexpr float kBillboardScale = 1.5f;
constexpr float kBillboardReach = 5000;

}  // namespace

void Route::init(Object& target) {
    for (const Ref<Object>& place : billboardPlaces) {
        const auto board = AdCanvasHelper::genAd(AdCanvasSize::Size6x5, "MapController", place->position(), false,
                                                 Vec3(0), target, kLookAlways, false, -1);
        // A place that gets no board is passed over, and the rest are still filled.
        if (!board) continue;
        board->object().setEuler({0, 180, 0});
        board->object().setLocalScale(kBillboardScale);
    }
    AdCanvasHelper::initClick(true, kBillboardReach, "UI");
}

void CourseMaker::onFirstFrame() {
    AdCanvasHelper::onChangeCamera(eye->get<Camera>());
    AdAudioHelper::show(canvas, audioAdPlace);
}

void CourseMaker::makeCourse(int id) {
    // `id` counts from 0, so level 1 comes in as 0; `at` throws if it is past the last template.
    Object& course = instantiate(courseTemplates.at(id), object());
    const Ref<Route> map = course.get<Route>();
    waypoints = map->waypoints;
    map->init(*eye);
}

void CourseMaker::makeRandomCourse() {
    makeCourse(Random::below(0, std::ssize(courseTemplates)));
}

}  // namespace funfair::road_runner
