#pragma once

#include <array>
#include <optional>
#include <span>

#include "engine/ui/label.h"
#include "prelude/prelude.h"

namespace funfair::crowd_runner {

/// The needle of a coin multiplier, on the end screen of a road and on the tower's win screen. It swings between -40
/// and 40 degrees over seven zones, x5 in the middle and then x4, x3 and x2 outwards, the faster the nearer the
/// middle, and lights the label of the zone that it is over. The labels are numbered 6, 4, 2, 0, 1, 3, 5 from the
/// side of negative angles to the other.
struct MultiplierNeedle {
    struct Zone {
        int multiplier;
        /// Degrees a second.
        float speed;
        int label;
        /// The labels beside it, which go back to white; -1 for none.
        std::array<int, 2> neighbours;
    };
    /// The zone that holds `angle`; none on a bound or beyond the gauge.
    static std::optional<Zone> zoneOf(float angle);

    /// In degrees, 0 in the middle.
    float angle = 0;
    float speed = 150;
    int multiplier = 5;
    bool rightwards = false;

    /// Takes the multiplier, speed and lit label of the zone under the needle, or keeps the last ones on a bound; then
    /// moves the needle on, turning back at either end. Labels that are missing are passed over.
    void step(float seconds, std::span<const Ref<ui::Label>> labels);
};

}  // namespace funfair::crowd_runner
