#pragma once

#include "engine/core/maths.h"

namespace engine {

enum class Orientation { Portrait, Landscape };

/// The virtual screen: 1080x1920 or turned on its side, y up, whatever the size of the window that shows it.
class Screen {
public:
    static constexpr int kShortSide = 1080;
    static constexpr int kLongSide = 1920;

    static Orientation orientation() { return orientation_; }
    static void setOrientation(Orientation orientation) { orientation_ = orientation; }

    static int width() { return orientation_ == Orientation::Portrait ? kShortSide : kLongSide; }
    static int height() { return orientation_ == Orientation::Portrait ? kLongSide : kShortSide; }
    static Vec2 size() { return {width(), height()}; }

    /// Real pixels across each virtual one, as the screen was last drawn.
    static float pixelsPerUnit() { return pixelsPerUnit_; }
    static void setPixelsPerUnit(float pixels) { pixelsPerUnit_ = pixels; }

private:
    static inline Orientation orientation_ = Orientation::Portrait;
    static inline float pixelsPerUnit_ = 1;
};

}  // namespace engine
