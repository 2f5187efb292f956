/*
 * Draws every kind of random value from one 64-bit state through bits, so the same seed replays
 * only if the same calls come in the same order.
 */
#include "engine/core/random.h"

namespace engine {

// SplitMix64. The standard distributions differ between libraries, and a seed must replay everywhere.
std::uint64_t RandomStream::bits() {
    std::uint64_t z = state_ += 0x9e3779b97f4a7c15;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
    z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
    return z ^ (z >> 31);
}

int RandomStream::below(int low, int high) {
    return high <= low ? low : inclusive(low, high - 1);
}

int RandomStream::inclusive(int low, int high) {
    // An empty range returns without drawing, so it leaves the stream where it was.
    if (high < low) return low;
    // Counted in 64 bits because the full range of int holds 2^32 values. For 3 to 7 the count is
    // 5, and the remainder 0..4 is added to 3.
    const auto count = static_cast<std::uint64_t>(std::int64_t{high} - low + 1);
    return static_cast<int>(low + static_cast<std::int64_t>(bits() % count));
}

float RandomStream::value() {
    constexpr int kFloatBits = 24;
    // A float holds 24 bits exactly, so the largest result is 1 - 2^-24; more bits could round up
    // to 1.
    return static_cast<float>(bits() >> (64 - kFloatBits)) / (1 << kFloatBits);
}

// Points in the corners of the square are thrown away, which keeps the rest evenly spread but
// makes the number of draws vary.
Vec2 RandomStream::insideCircle() {
    for (;;) {
        const Vec2 point{range(-1, 1), range(-1, 1)};
        if (glm::dot(point, point) <= 1) return point;
    }
}

Vec3 RandomStream::insideSphere() {
    for (;;) {
        const Vec3 point{range(-1, 1), range(-1, 1), range(-1, 1)};
        if (glm::dot(point, point) <= 1) return point;
    }
}

Vec3 RandomStream::direction() {
    // Equal bands of height on a sphere have equal area, so an even height and an even yaw favour
    // no direction.
    const float y = range(-1, 1);
    return maths::yawDirection(range(0, 360)) * std::sqrt(1 - y * y) + axis::up * y;
}

RandomStream& Random::stream() {
    static RandomStream instance;
    return instance;
}

}  // namespace engine
