/*
 * Feeds settings, consent and the camera to the Adverty client, and turns its activation events
 * into visible billboards. onStart makes the settings and subscribes before it starts the client.
 * An activated unit is then traced up two parents to its AdvertyObject, whose markLoaded shows the
 * board.
 */
#include "ads/ingame/billboards/adverty_helper.h"

#include "engine/render/camera.h"
#include "foundation/startup/launcher.h"
#include "platform/billboard_clients.h"
#include "platform/device.h"
#include "platform/registry.h"

namespace funfair {
namespace {

const DeviceMember kApiKey("adverty_api_key", "demo");

AdvertyClient& client() {
    return platform::get<AdvertyClient>();
}

}  // namespace

void AdvertyHelper::onStart() {
    client().setSandbox(Launcher::instance && Launcher::instance->isAdCanvasSandbox);
    client().setPlatform(AdvertyClient::Platform::Mobile);
    client().setRestrictsUserData(false);
    client().setApiKey(kApiKey.text());
    // The library's other events change nothing here: not even a deactivated unit hides its billboard.
    client().unitActivated.add(this, &AdvertyHelper::unitActivated);
    client().start({storedConsent()});
    // Passes on a camera that the service was given before this start.
    onChangeCamera(AdCanvasHelper::instance->mainCam);
}

void AdvertyHelper::onChangeCamera(Ref<Camera> newCamera) {
    mainCamera_ = newCamera ? newCamera : Camera::main();
    client().setCamera(mainCamera_);
}

void AdvertyHelper::onCmpOk(const std::string& iAbtCv2String) {
    client().replaceUserData({iAbtCv2String});
}

void AdvertyHelper::unitActivated(AdvertyUnit& unit) {
    const Ref<Object> backing = unit.object().parent();
    // A unit without a parent and grandparent belongs to no billboard here and is ignored.
    if (!backing || !backing->parent()) return;
    if (const auto billboard = backing->parent()->get<AdvertyObject>()) billboard->unitActivated(unit.object());
}

}  // namespace funfair
