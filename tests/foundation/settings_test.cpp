/*
 * Checks the rules of saved levels and balances: what a read gives when nothing is stored, how
 * levels rise together, and how amounts are clamped at both ends. The tests write raw values
 * through Settings, act through the typed classes and then look at either side, so the key names
 * are part of what is tested.
 */
#include "engine/storage/settings.h"

#include <climits>

#include "foundation/settings/game_resources.h"
#include "foundation/settings/shared_settings.h"
#include "foundation_fixture.h"

namespace funfair {
namespace {

using enum LevelType;
using enum ResourceType;
using GameResTest = FoundationTest;

TEST_F(GameResTest, ReadingCreatesNoKeyUnlessItGivesAStartingAmount) {
    EXPECT_EQ(SharedSettings::idFistGame.get(), 25);
    EXPECT_EQ(GameResources::getLevel(Backward), 1);
    EXPECT_EQ(GameResources::getResource(Gold), 0);
    for (const char* key : {"idFistGame", "game_res_lv_backward", "game_res_gold"}) EXPECT_FALSE(Settings::has(key));

    EXPECT_EQ(GameResources::getResource(Gold, 500), 500);
    // The default of 7 would come back if the read above had not stored its 500. The name and the
    // enum value share one key.
    EXPECT_EQ(GameResources::getResource("gold", 7), 500);
}

TEST_F(GameResTest, EveryLevelRaisesTheCommonOneExactlyOnce) {
    // The three raises, by type or by name, add one each: 7 + 3 = 10. Common must not count twice
    // for being raised itself.
    Settings::setInt("game_res_lv_cm", 7);
    GameResources::increaseLevel(Normal);
    GameResources::increaseLevel(Common);
    GameResources::increaseLevel("tower");

    EXPECT_EQ(Settings::getInt("game_res_lv_cm"), 10);
    EXPECT_EQ(Settings::getInt("game_res_lv_normal"), 2);
    EXPECT_EQ(Settings::getInt("game_res_lv_tower"), 2);
    Settings::setInt("game_res_lv_cm", 99);
    EXPECT_EQ(GameResources::levelCommon(), 10) << "the common level is read once a run";
}

TEST_F(GameResTest, TheOldLevelIsCarriedOverOnlyWhenItIsAhead) {
    Settings::setInt("game_res_level", 12);
    // With 12 under the old key, a level of 3 is lifted to 12 and a level of 15 is left alone.
    for (const auto& [normal, expected] : {std::pair{3, 12}, {15, 15}}) {
        GameResources::setLevel(Normal, normal);
        GameResources::transLevelOld2New();
        EXPECT_EQ(GameResources::getLevel(Normal), expected);
    }
}

TEST_F(GameResTest, ABalanceStaysBetweenNothingAndTheLargestInt) {
    struct Case {
        int before, change, reported, stored;
        bool isAffordable;
    };
    // With 100 in hand, a change of -150 answers false but is still carried out: the listener
    // hears -50 and 0 is stored. In the third case the sum would be 4,000,000,000, above INT_MAX,
    // and stops there.
    for (const Case c : {Case{100, -100, 0, 0, true},
                         {100, -150, -50, 0, false},
                         {2'000'000'000, 2'000'000'000, INT_MAX, INT_MAX, true},
                         {5, INT_MIN, INT_MIN + 5, 0, false}}) {
        SCOPED_TRACE(c.change);
        Settings::setInt("game_res_gold", c.before);
        std::pair<int, int> heard;
        const auto listen = callback<int, int>([&](int before, int after) { heard = {before, after}; });

        EXPECT_EQ(GameResources::isAddResource(Gold, c.change), c.isAffordable);
        EXPECT_EQ(GameResources::addResource(Gold, c.change, "", true, 0, listen), c.isAffordable);
        EXPECT_EQ(heard, std::pair(c.before, c.reported));
        EXPECT_EQ(GameResources::getResource(Gold), c.stored);
    }
}

TEST_F(GameResTest, AStoredLevelReadsAsOneThatCanBePlayedAndRisesWithoutOverflow) {
    constexpr StoredLevel level{{"a_level", 1}};
    EXPECT_EQ(level.get(), 1);
    level.raise();
    EXPECT_EQ(Settings::getInt("a_level"), 2);
    // The last round leaves INT_MAX in the store, so the raise after the loop starts from a value
    // where adding one would overflow.
    for (const auto& [stored, read] : {std::pair(-5, 1), {0, 1}, {INT_MAX, StoredLevel::kHighest}}) {
        Settings::setInt("a_level", stored);
        EXPECT_EQ(level.get(), read) << stored;
    }
    level.raise();
    EXPECT_EQ(level.get(), StoredLevel::kHighest);
}

TEST_F(GameResTest, ADelayedChangeAnswersAtOnceAndHappensLater) {
    GameResources::addResource(Crystal, 100);
    // Taking 150 from 100 answers true here, unlike the same shortage without a delay. The balance
    // changes between 1.9 and 2.1 seconds, and then stops at 0.
    EXPECT_TRUE(GameResources::addResource(Crystal, -150, "", false, 2));
    runSeconds(1.9);
    EXPECT_EQ(GameResources::getResource(Crystal), 100);
    runSeconds(0.2);
    EXPECT_EQ(GameResources::getResource(Crystal), 0);
}

}  // namespace
}  // namespace funfair
