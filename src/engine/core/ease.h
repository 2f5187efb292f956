#pragma once

#include <initializer_list>
#include <vector>

namespace engine {

// clang-format off
enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
};
// clang-format on

/// How far along an eased motion is at `t`: exactly 0 up to t = 0 and exactly 1 from t = 1.
float eased(Ease ease, float t);

/// A value over time, joined by straight lines between its keys and level beyond them. With no keys it is 0.
class Curve {
public:
    struct Key {
        float time;
        float value;
    };

    Curve() = default;
    /// The keys must be in order of time.
    Curve(std::initializer_list<Key> keys) : keys_(keys) {}

    bool isEmpty() const { return keys_.empty(); }
    float at(float time) const;

private:
    std::vector<Key> keys_;
};

}  // namespace engine
