/*
 * Serves billboards that float above the requested place and show their advertisement on canvases,
 * and sizes the frames round them. A request is tested against the camera, served from the pool
 * and then raised. A billboard shows once its content is reported through setAdLoaded, whether
 * that comes before or after it is set up.
 */
#include "ads/ingame/billboards/house_billboards.h"

#include "ads/ingame/billboards/click_guard.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"

namespace funfair {
namespace {

constexpr float kFloatingHeight = 7;
constexpr float kFrameWidth = 0.25f;
constexpr float kFrameDepthScale = 0.2f;

}  // namespace

void HouseBillboard::setAdLoaded() {
    isAdLoaded_ = true;
    // Without a helper only the flag is kept, and startsShown reads it later.
    if (adCanvasHelper) showAds();
}

void HouseBillboard::onchangeCamera(Ref<Camera> cam) {
    for (const HouseAdFace& info : faces) info.cvAd->camera = cam;
}

void HouseBillboard::setSurfacesShown(bool shown) {
    for (const HouseAdFace& info : faces) info.face->setActive(shown);
}

void HouseAdFrame::setSize(Vec2 size) {
    sizeAd = size;
    const Vec2 edge = (size - kFrameWidth) / 2.0f;
    // The pieces that stretch are half a unit long.
    const Vec2 stretch = (size - 2 * kFrameWidth) * 2.0f;

    center->setLocalPosition(Vec3(0));
    center->setLocalScale({stretch, kFrameDepthScale});
    cornerTopLeft->setLocalPosition({edge.x, edge.y, 0});
    cornerTopRight->setLocalPosition({-edge.x, edge.y, 0});
    cornerBottomLeft->setLocalPosition({edge.x, -edge.y, 0});
    cornerBottomRight->setLocalPosition({-edge.x, -edge.y, 0});

    const auto placeSide = [](Object& side, Vec2 at, float length) {
        side.setLocalPosition({at, 0});
        side.setLocalScale({length, 1, kFrameDepthScale});
    };
    placeSide(*top, {0, edge.y}, stretch.x);
    placeSide(*buttom, {0, -edge.y}, stretch.x);
    placeSide(*left, {edge.x, 0}, stretch.y);
    placeSide(*right, {-edge.x, 0}, stretch.y);
}

void HouseBillboards::onAwake() {
    instance = this;
    guard_ = object().add<ClickGuard>("AdMy_onclick", kGuardMask);
    DormantProvider::onAwake();
}

Ref<BaseAdCanvasObject> HouseBillboards::getAdsWithType(const BillboardRequest& request) {
    // Tested before the pool is touched, so an unseen place uses up no billboard. Without a camera
    // the test is skipped.
    if (mainCamera_ && !pointInCameraView(request.pos, *mainCamera_)) return {};
    const Ref<BaseAdCanvasObject> billboard = DormantProvider::getAdsWithType(standardised(request));
    if (!billboard) return {};
    // The pool has just set the position afresh, so the lift does not add up over repeated use.
    billboard->object().translate({0, kFloatingHeight, 0});
    if (mainCamera_) billboard->onchangeCamera(Camera::main());
    return billboard;
}

void HouseBillboards::onClickHouseAd() {
    guard_->click();
}

}  // namespace funfair
