#include "engine/ui/draw/atlas.h"

#include "engine/render/renderer.h"
#include "support/world_fixture.h"

namespace engine::ui {
namespace {

class AtlasTest : public WorldTest {
protected:
    /// Pictures too large to share a shelf, until one finds no room; how many found room.
    int fillWith(int count) {
        int placed = 0;
        for (; placed < count; ++placed) {
            pictures.push_back(Texture::fromImage({160, 160, colours::red}));
            atlas->sprite(pictures.back(), 160);
            if (atlas->hasOverflowed()) break;
        }
        return placed;
    }
    glm::ivec2 size() const { return {atlas->texture().width(), atlas->texture().height()}; }

    // The atlas's texture needs the driver's context.
    Renderer& renderer = headlessRenderer();
    std::optional<Atlas> atlas{std::in_place};
    std::vector<Sprite> pictures;
};

TEST_F(AtlasTest, RunningOutOfRoomEmptiesItFirstAndGrowsOnlyIfItRunsOutAgainSoonAfter) {
    const int fits = fillWith(100);
    ASSERT_LT(fits, 100);
    const glm::ivec2 first = size();

    // What was no longer shown is dropped, and what is shown now fits at the first size.
    EXPECT_TRUE(atlas->clear());
    EXPECT_EQ(size(), first);
    EXPECT_EQ(fillWith(fits), fits);
    EXPECT_FALSE(atlas->hasOverflowed());

    // Running out again ten seconds later only empties it again.
    runSeconds(10);
    fillWith(100);
    EXPECT_TRUE(atlas->clear());
    EXPECT_EQ(size(), first);

    // Running out again at once means that what is shown does not fit: it grows, and then holds more.
    fillWith(100);
    EXPECT_TRUE(atlas->clear());
    EXPECT_GT(size().x * size().y, first.x * first.y);
    EXPECT_GT(fillWith(100), fits);
}

TEST_F(AtlasTest, PaintingAgainStopsOnceItCanGrowNoMore) {
    int clears = 0;
    for (; clears < 20; ++clears) {
        fillWith(1000);
        if (!atlas->clear()) break;
    }
    EXPECT_LT(clears, 20);
}

}  // namespace
}  // namespace engine::ui
