/*
 * Runs billboards whose surfaces carry a GadsmePlacement, and turns taps on them into
 * interactions. Loaded content marks its surface, while failed content shows the billboard again
 * if it already counts as loaded. For taps, a press casts a ray and remembers the placement it
 * hit, and a release that is near and soon enough reports that placement to the client and then to
 * the click guard.
 */
#include "ads/ingame/billboards/gadsme_helper.h"

#include "ads/ingame/billboards/click_guard.h"
#include "engine/core/strings.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "engine/ui/pointer.h"
#include "foundation/util/sdk_helpers.h"
#include "platform/billboard_clients.h"
#include "platform/registry.h"

namespace funfair {
namespace {

constexpr int kGuardMask = 1;
// A press that strays further, or lasts longer, is not a tap.
constexpr float kTapPixels = 10;
constexpr std::int64_t kTapMillis = 2000;

GadsmeClient& client() {
    return platform::get<GadsmeClient>();
}

GadsmePlacement& placementOf(const BaseAdInfo& info) {
    return *info.mesh->object().get<GadsmePlacement>();
}

}  // namespace

void GadsmeObject::prepare(const Sprite& ttdf) {
    for (const BaseAdInfo& info : listAdInfo) {
        GadsmePlacement& surface = placementOf(info);
        surface.contentLoaded.add(this, [this, &surface] { markLoaded(surface.object()); });
        surface.contentFailed.add(this, &GadsmeObject::onContentFailedEvent);
        // Given a default picture, the placement starts with no fallback of its own; showAds later
        // hands it the service's texture.
        if (ttdf) {
            surface.fallbackTexture = nullptr;
            surface.showsFallbackWhileLoading = false;
        }
    }
}

void GadsmeObject::showAds() {
    Billboard::showAds();
    for (const BaseAdInfo& info : listAdInfo) {
        placementOf(info).fallbackTexture = AdCanvasHelper::instance->textureDefault;
    }
}

void GadsmeObject::onContentFailedEvent() {
    if (isLoaded()) showAds();
}

void GadsmeHelper::onAwake() {
    guard_ = object().add<ClickGuard>("Gadsme_onclick", kGuardMask);
    PooledProvider::onAwake();
}

void GadsmeHelper::onStart() {
    onChangeCamera(AdCanvasHelper::instance->mainCam);
    client().start();
    if (const auto consent = storedConsent()) client().setConsent(*consent);
    // Taps are found by notePress and noteRelease instead.
    client().setDetectsTaps(false);
}

void GadsmeHelper::onChangeCamera(Ref<Camera> newCamera) {
    mainCamera_ = newCamera;
    client().setCamera(newCamera);
}

void GadsmeHelper::onCmpOk(const std::string& iAbtCv2String) {
    client().setConsent(iAbtCv2String);
}

void GadsmeHelper::onUpdate() {
    if (hasSizes() && AdCanvasHelper::instance->isEnableClick()) {
        // The press is read before the release, so a tap that starts and ends within one frame
        // still counts.
        if (Input::wasPressed() && !notePress()) return;
        if (Input::wasReleased()) noteRelease();
    }
    PooledProvider::onUpdate();
}

bool GadsmeHelper::notePress() {
    const AdCanvasHelper& service = *AdCanvasHelper::instance;
    // Cleared first, so that a press that misses or lands on a control cannot leave an earlier
    // placement for noteRelease to report.
    placementClick_ = {};
    positionClick_ = Input::position();
    for (const std::string& control : ui::namesAt(positionClick_)) {
        // A control that the ignore setting does not contain takes the press: the frame goes on,
        // but with no placement noted.
        if (!strings::contains(service.nameUiObjectIgnore(), control)) return true;
    }
    const Ref<Camera> camera = mainCamera_ ? mainCamera_ : Camera::main();
    if (!camera) return false;
    const LayerMask layers{Layer(), kBillboardLayer};
    if (const auto hit = physics::raycast(camera->screenPointToRay(positionClick_), service.lenghtRayClick(), layers)) {
        placementClick_ = hit->object().get<GadsmePlacement>();
        tClickDown_ = SdkHelpers::currentTimeMillis();
    }
    return true;
}

void GadsmeHelper::noteRelease() {
    const Vec2 strayed = glm::abs(Input::position() - positionClick_);
    // The larger axis decides, so a drift of 8 by 8 pixels is still a tap and one of 11 by 0 is
    // not.
    if (!placementClick_ || std::max(strayed.x, strayed.y) > kTapPixels) return;
    if (SdkHelpers::currentTimeMillis() - tClickDown_ > kTapMillis) return;
    client().interact(*placementClick_);
    guard_->click();
}

}  // namespace funfair
