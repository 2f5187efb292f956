#include "engine/render/changes.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

float areaOf(const std::vector<Rect>& rects) {
    float area = 0;
    for (const Rect& rect : rects) area += rect.size().x * rect.size().y;
    return area;
}

TEST(Changes, OverlappingAreasBecomeOneAndBeyondAFewTheNearestJoinWhereverTheyLie) {
    Changes::Keeping keeping;
    Changes changes(keeping);
    changes.add({{0, 0}, {10, 10}});
    changes.add({{5, 5}, {20, 20}});
    changes.add({{30, 0}, {40, 10}});
    changes.add({{15, 15}, {35, 8}});  // empty: its corners are the wrong way round
    ASSERT_EQ(changes.areas()->size(), 2u);
    EXPECT_EQ((*changes.areas())[0].min, Vec2(0, 0));
    EXPECT_EQ((*changes.areas())[0].max, Vec2(20, 20));

    // A row of lights, more than are kept apart, then a large change far beyond them.
    Changes row(keeping);
    for (int light = 0; light < 21; ++light) row.add({{light * 24.0f, 0}, {light * 24.0f + 16, 16}});
    row.add({{0, 300}, {200, 500}});
    const std::vector<Rect>& areas = *row.areas();
    EXPECT_LE(areas.size(), 16u);
    EXPECT_LT(areaOf(areas), 200 * 200 + 21 * 24 * 16) << "joined only across the gaps between the lights";
    for (std::size_t i = 0; i < areas.size(); ++i) {
        for (std::size_t j = i + 1; j < areas.size(); ++j) EXPECT_TRUE(areas[i].intersection(areas[j]).isEmpty());
    }

    row.addEverywhere();
    row.add({{0, 0}, {1, 1}});
    EXPECT_FALSE(row.areas());
}

}  // namespace
}  // namespace engine
