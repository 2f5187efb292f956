#pragma once

#include "engine/render/camera.h"
#include "prelude/prelude.h"

namespace funfair {

/// Logs which collider each tap hits, for finding out why a native advertisement does not get its clicks.
class CheckNative : public Component {
public:
    /// The camera that draws last; none if there is no camera.
    static Ref<Camera> getCamera();
    void checkNativeAds() const;

private:
    void onFrame() override;
};

}  // namespace funfair
