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
    Rect RectSize() const;
    Rect SafeSize() const;
    void UpdateCameraProperty();
};

/// Keeps the top of the box on its object below any cut-out.
class CanvasPropertyOverrider : public Component {
public:
    /// In pixels; 0 until `GetNavigationBarHeight` has asked.
    static inline int navigationBarHeight = 0;

    bool isSafeCanvas = true;

    void UpdateCanvasProperty();
    static Rect offset() { return {{0, 0}, {0, navigationBarHeight}}; }

    static void GetNavigationBarHeight();
    /// `target` runs later, on Android's own thread.
    static void RunOnAndroidUiThread(std::function<void()> target);

private:
    void onFirstFrame() override { UpdateCanvasProperty(); }
};

}  // namespace funfair
