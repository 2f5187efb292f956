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
    JavaValue invoke(std::string_view /*method*/, const JavaArgs& /*args*/) override {
        action_();
        return {};
    }

private:
    std::function<void()> action_;
};

}  // namespace

Rect CameraPropertyOverrider::RectSize() const {
    return object().get<Camera>()->viewport;
}

Rect CameraPropertyOverrider::SafeSize() const {
    const Vec2 safeCorner = Device::safeArea().min / Screen::size();
    const Vec2 safeSize = Device::safeArea().size() / Screen::size();
    const Rect base = useFullSize ? kWholeScreen : RectSize();
    const Vec2 corner = safeCorner + base.min / safeSize;
    return {corner, corner + safeSize / base.size()};
}

void CameraPropertyOverrider::UpdateCameraProperty() {
    object().get<Camera>()->viewport = isSafeAreaCamera ? SafeSize() : useFullSize ? kWholeScreen : RectSize();
}

void CanvasPropertyOverrider::UpdateCanvasProperty() {
    if (isSafeCanvas) object().get<ui::Box>()->setAnchorMax({1, Device::safeArea().max.y / Screen::size().y});
}

void CanvasPropertyOverrider::GetNavigationBarHeight() {
    const JavaObject activity = currentActivity();
    activity.call<JavaObject>("getWindow");
    const auto resources = activity.call<JavaObject>("getResources");
    const int identifier = resources.call<int>("getIdentifier", "navigation_bar_height", "dimen", "android");
    if (identifier > 0) navigationBarHeight = resources.call<int>("getDimensionPixelSize", identifier);
}

void CanvasPropertyOverrider::RunOnAndroidUiThread(std::function<void()> target) {
    currentActivity().call("runOnUiThread", JavaObject(std::make_shared<Runnable>(std::move(target))));
}

}  // namespace funfair
