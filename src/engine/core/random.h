#pragma once

#include <cstdint>
#include <iterator>
#include <stdexcept>
#include <utility>

#include "engine/core/maths.h"

namespace engine {

/// A stream of random numbers that is the same on every machine. Game logic uses Random; a stream of one's own is for
/// what must not disturb it: scenery, particles, a test's pilot.
class RandomStream {
public:
    explicit RandomStream(std::uint64_t seed = 0) : state_(seed) {}

    std::uint64_t bits();
    /// From `low` up to but not including `high`; `low` when that is empty.
    int below(int low, int high);
    /// From `low` to `high`, both included; `low` when that is empty.
    int inclusive(int low, int high);
    /// 0 up to but not including 1.
    float value();
    /// Between the bounds, which may come in either order.
    float range(float a, float b) { return a + (b - a) * value(); }
    bool chance(float probability) { return value() < probability; }
    Vec2 insideCircle();
    Vec3 insideSphere();
    Vec3 direction();

    /// One of `items`; throws if there are none.
    template <class Items>
    auto& pick(Items& items) {
        if (std::empty(items)) throw std::out_of_range("picked from an empty list");
        return *std::next(std::begin(items), below(0, static_cast<int>(std::size(items))));
    }

    template <class Items>
    void shuffle(Items& items) {
        for (int i = static_cast<int>(std::size(items)) - 1; i > 0; --i) std::swap(items[i], items[inclusive(0, i)]);
    }

private:
    std::uint64_t state_;
};

/// The one seeded generator behind all of the games' luck. See RandomStream for what each call gives.
class Random {
public:
    static void seed(std::uint64_t seed) { stream() = RandomStream(seed); }
    static RandomStream& stream();

    static int below(int low, int high) { return stream().below(low, high); }
    static int inclusive(int low, int high) { return stream().inclusive(low, high); }
    static float value() { return stream().value(); }
    static float range(float a, float b) { return stream().range(a, b); }
    static bool chance(float probability) { return stream().chance(probability); }
    static Vec2 insideCircle() { return stream().insideCircle(); }
    static Vec3 insideSphere() { return stream().insideSphere(); }
    static Vec3 direction() { return stream().direction(); }

    template <class Items>
    static auto& pick(Items& items) {
        return stream().pick(items);
    }
    template <class Items>
    static void shuffle(Items& items) {
        stream().shuffle(items);
    }
};

}  // namespace engine
