#pragma once

#include <memory>
#include <string>

#include "prelude/prelude.h"

namespace engine {
class Camera;
class Texture;
}  // namespace engine

namespace funfair {

class BaseAdCanvas;

enum class AdCanvasSize { Size6x5, Size3f6x5, Size32x5, Size4x3Video, Size300x600, Size960x540 };

// How a billboard turns to its target. It only ever turns about the vertical.
inline constexpr int kLookNever = 0, kLookAlways = 1, kLookOnce = 2;

/// One billboard. A level may turn and scale its object; its provider keeps it, and takes it back on `freeAll`.
class BaseAdCanvasObject : public Component {
public:
    /// For `setFollowY`: this height, or any lower, stands for the target's present one.
    static constexpr float kPresentHeight = -10000;

    AdCanvasSize adType = AdCanvasSize::Size6x5;
    Ref<BaseAdCanvas> adCanvasHelper;
    /// Only the picture shows, without frame or stand.
    bool disableObject = false;
    /// Who asked for it.
    std::string placement;
    Vec3 pos{0};
    Vec3 forward{0};
    Ref<Object> target;
    int stateLookAt = kLookNever;

    /// `ttdf` is the service's default picture, and may be null.
    virtual void initAds(BaseAdCanvas& adHelper, const std::string& label, const std::shared_ptr<Texture>& ttdf);
    virtual void setPlacement(const std::string& label) { placement = label; }
    virtual void onchangeCamera(Ref<Camera> /*cam*/) {}
    virtual void onUpdate() = 0;
    /// Whether its provider has delivered something to show.
    virtual bool isLoaded() = 0;
    /// Forgets any climb that it had still to make.
    virtual void enableMesh() = 0;
    virtual void setFollowY(bool isfl, float yTaget) = 0;
    /// Hides or shows the frame and stand.
    virtual void setStatusObject(bool isDisable) = 0;
};

}  // namespace funfair
