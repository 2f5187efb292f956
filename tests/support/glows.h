#pragma once

#include <algorithm>
#include <cstddef>

#include <gtest/gtest.h>

#include "engine/render/mesh.h"

namespace engine {

/// A mesh drawn glowing at `glow` shows at least that much of its colour at every vertex and keeps its own brighter
/// parts as they were: its glows are the plain mesh's, raised to `glow` where they were lower. The plain mesh must
/// have some part that does not glow, or the check would show nothing.
inline void expectGlowsAtLeast(const Mesh& plain, const Mesh& glowing, float glow) {
    const auto& plainVertices = plain.data().vertices;
    const auto& glowingVertices = glowing.data().vertices;
    ASSERT_EQ(plainVertices.size(), glowingVertices.size());
    float least = 1, most = 0, mostGlowing = 0;
    for (std::size_t i = 0; i < plainVertices.size(); ++i) {
        EXPECT_FLOAT_EQ(glowingVertices[i].glow, std::max(plainVertices[i].glow, glow)) << "vertex " << i;
        least = std::min(least, plainVertices[i].glow);
        most = std::max(most, plainVertices[i].glow);
        mostGlowing = std::max(mostGlowing, glowingVertices[i].glow);
    }
    EXPECT_EQ(least, 0) << "some part of the plain mesh must not glow";
    EXPECT_EQ(mostGlowing, most) << "no part glows more than its own brightest";
}

}  // namespace engine
