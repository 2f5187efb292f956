#pragma once

#include "prelude/prelude.h"

namespace funfair::redlight {

/// Drifts a decoration in a figure of eight about where it was built.
class Figure8Movement : public Component {
public:
    float speed = 1;
    float xScale = 1;
    float yScale = 1;

private:
    void onFirstFrame() override { startPosition_ = object().localPosition(); }

    void onFrame() override {
        const auto phase = static_cast<float>(speed * Time::sinceSceneLoad());
        object().setLocalPosition(startPosition_ + Vec3(std::sin(phase / 2) * xScale, -std::sin(phase) * yScale, 0));
    }

    Vec3 startPosition_{0};
};

}  // namespace funfair::redlight
