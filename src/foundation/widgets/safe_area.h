#pragma once

#include <functional>

#include "engine/core/geometry.h"
#include "prelude/prelude.h"

namespace funfair {

/// Fits the camera on its object to the part of the screen that no cut-out covers, when its owner asks.
class CameraPropertyOverrider : public Component {
public:
    bool isSafeAreaCamera = true;
    /// Starts from the whole screen instead of from the camera's own viewport.
    bool useFullSize = true;

    /// These are viewports, 0..1 across the screen.
    Rect rectSize() const;
    Rect safeSize() const;
    void updateCameraProperty();
};

/// Keeps the top of the box on its object below any cut-out.
class CanvasPropertyOverrider : public Component {
public:
    /// In pixels; 0 until `getNavigationBarHeight` has asked.
    static inline int navigationBarHeight = 0;

    bool isSafeCanvas = true;

    void updateCanvasProperty();
    static Rect offset() { return {{0, 0}, {0, navigationBarHeight}}; }

    static void getNavigationBarHeight();
    /// `target` runs later, on Android's own thread.
    static void runOnAndroidUiThread(std::function<void()> target);

private:
    void onFirstFrame() override { updateCanvasProperty(); }
};

}  // namespace funfair
