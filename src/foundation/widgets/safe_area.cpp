/*
 * Turns the device's safe area, given in pixels, into fractions of the screen for a camera's
 * viewport or the top anchor of a box. The box is fitted on its first frame, while the camera
 * waits for a call. A separate part talks to Android through Java, for the height of the
 * navigation bar and for running work on the UI thread.
 */
#include "foundation/widgets/safe_area.h"

#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/ui/box.h"
#include "platform/device.h"
#include "platform/java.h"

namespace funfair {
namespace {

const Rect kWholeScreen{{0, 0}, {1, 1}};

class Runnable : public JavaPeer {
public:
    explicit Runnable(std::function<void()> action) : action_(std::move(action)) {}

    std::string className() const override { return "java.lang.Runnable"; }
    // The method name can be ignored, because `Runnable` declares only `run`.
    JavaValue invoke(std::string_view /*method*/, const JavaArgs& /*args*/) override {
        action_();
        return {};
    }

private:
    std::function<void()> action_;
};

}  // namespace

Rect CameraPropertyOverrider::rectSize() const {
    return object().get<Camera>()->viewport;
}

Rect CameraPropertyOverrider::safeSize() const {
    const Vec2 safeCorner = Device::safeArea().min / Screen::size();
    const Vec2 safeSize = Device::safeArea().size() / Screen::size();
    const Rect base = useFullSize ? kWholeScreen : rectSize();
    // From the whole screen, a 1000 by 2000 display with a safe area from (0, 100) to (1000, 1900)
    // gives a viewport from (0, 0.05) to (1, 0.95).
    const Vec2 corner = safeCorner + base.min / safeSize;
    return {corner, corner + safeSize / base.size()};
}

void CameraPropertyOverrider::updateCameraProperty() {
    object().get<Camera>()->viewport = isSafeAreaCamera ? safeSize() : useFullSize ? kWholeScreen : rectSize();
}

void CanvasPropertyOverrider::updateCanvasProperty() {
    if (isSafeCanvas) object().get<ui::Box>()->setAnchorMax({1, Device::safeArea().max.y / Screen::size().y});
}

void CanvasPropertyOverrider::getNavigationBarHeight() {
    const JavaObject activity = currentActivity();
    activity.call<JavaObject>("getWindow");
    const auto resources = activity.call<JavaObject>("getResources");
    const int identifier = resources.call<int>("getIdentifier", "navigation_bar_height", "dimen", "android");
    // Android gives 0 for a resource it does not have; the stored height then stays as it was.
    if (identifier > 0) navigationBarHeight = resources.call<int>("getDimensionPixelSize", identifier);
}

void CanvasPropertyOverrider::runOnAndroidUiThread(std::function<void()> target) {
    currentActivity().call("runOnUiThread", JavaObject(std::make_shared<Runnable>(std::move(target))));
}

}  // namespace funfair
