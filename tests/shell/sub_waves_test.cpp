/*
 * Drives SubWaves through simulated time and checks when enemies come on, at which points, and
 * when the whole set counts as cleared. The subclass below supplies a limited stock of enemies and
 * writes down what the base class asks of it. Each test starts a wave with activeCurrentWave, lets
 * time pass with runSeconds, and reports deaths through onEnemyDie.
 */
#include "shell/util/sub_waves.h"

#include "support/world_fixture.h"

namespace funfair {
namespace {

using testing::ElementsAre;

/// Says where each enemy was brought on, and how often the waves were cleared.
struct Waves : SubWaves {
    int enemies = 0;
    std::vector<std::string> broughtOn;
    int clearings = 0;

    bool bringOn(int index, const Object& point) override {
        // With enemies at 3, indices 0 to 2 are brought on and index 3 is refused, leaving no
        // entry in broughtOn.
        if (index >= enemies) return false;
        broughtOn.push_back(point.name);
        return true;
    }
    void cleared() override { ++clearings; }
};

struct SubWavesTest : WorldTest {
    Waves& waves = Object::create("Waves").add<Waves>();

    SubWavesTest() {
        for (const char* name : {"A", "B", "C"}) waves.spawnPoint.emplace_back(waves.object().addChild(name));
        // The sub-waves of 4 and 2 use up exactly the 6 enemies set below.
        waves.wavesCount = {4, 2};
        waves.enemies = 6;
    }
};

TEST_F(SubWavesTest, ASubWaveComesAtThePointsInTurnAndTheNextOnlyOnceItsLastHasDied) {
    waves.activeCurrentWave(0);
    runSeconds(2);
    ASSERT_EQ(waves.broughtOn.size(), 4u) << "only the first sub-wave";
    // The starting point is not fixed, so entries are compared with each other and not with a
    // name.
    const auto at = [&](int i) { return waves.broughtOn[i % 4]; };
    EXPECT_NE(at(0), at(1));
    EXPECT_EQ(at(0), at(3)) << "round the three points, from wherever it began";

    // Three deaths out of four leave one alive, which must hold back the second sub-wave.
    for (int i = 0; i < 3; ++i) waves.onEnemyDie();
    runSeconds(2);
    EXPECT_EQ(waves.broughtOn.size(), 4u) << "one of the first is still alive";
    waves.onEnemyDie();
    runSeconds(2);
    EXPECT_EQ(waves.broughtOn.size(), 6u);
    EXPECT_EQ(waves.waveIndex, 1);
    EXPECT_EQ(waves.clearings, 0);

    waves.onEnemyDie();
    waves.onEnemyDie();
    EXPECT_EQ(waves.clearings, 1);
    runSeconds(2);
    EXPECT_EQ(waves.broughtOn.size(), 6u);
}

TEST_F(SubWavesTest, EnemiesAppearAGapApartAndAWaveThatRunsOutOfThemStops) {
    waves.enemies = 3;
    waves.activeCurrentWave(1);
    // This check and the next bracket the first appearance between 0.95 and 1.05 seconds.
    runSeconds(0.95);
    EXPECT_THAT(waves.broughtOn, testing::IsEmpty()) << "it waits out its delay";
    runSeconds(0.1);
    EXPECT_EQ(waves.broughtOn.size(), 1u);
    runSeconds(SubWaves::kSpawnGap);
    EXPECT_EQ(waves.broughtOn.size(), 2u);
    runSeconds(2);
    EXPECT_EQ(waves.broughtOn.size(), 3u);
    EXPECT_EQ(waves.currentIndex, 3) << "the fourth, which is not there, is not counted";
}

}  // namespace
}  // namespace funfair
