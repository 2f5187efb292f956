#pragma once

#include "engine/render/camera.h"
#include "engine/ui/label.h"
#include "prelude/prelude.h"

namespace funfair {

/// Shows the smoothed frame time over everything else.
class FPSController : public Component {
public:
    /// The label's top left corner, in fractions of the screen from its own top left.
    float xShow = 0;
    float yShow = 0.5f;

private:
    void onCreate() override;
    void onFrame() override;

    float deltaTime = 0;
    Ref<ui::Label> label_;
};

/// Logs which collider each tap hits, for finding out why a native advertisement does not get its clicks.
class CheckNative : public Component {
public:
    /// The camera that draws last; none if there is no camera.
    static Ref<Camera> GetCamera();
    void CheckNativeAds() const;

private:
    void onFrame() override;
};

}  // namespace funfair
