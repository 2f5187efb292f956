#include "games/action/perfect_match/perfect_match_manager.h"
#include "journey_support/journey.h"

namespace funfair::FallGuys {
namespace {

class PerfectMatch : public Journey {
protected:
    void open(int level = 1) { play(fmt::format("level perfect_match {}; boot; open perfect_match", level)); }
    static PerfectMatchManager& game() { return *PerfectMatchManager::Instance; }
};

TEST_F(PerfectMatch, DealsEveryPictureOntoTwoSquaresAtLeast) {
    open(2);
    std::map<std::string, int> count;
    for (const auto& tile : game().m_ListStandArea) ++count[tile->GetMat()];
    EXPECT_EQ(game().m_ListStandArea.size(), 9);
    EXPECT_EQ(count.size(), 4);
    for (const auto& [name, times] : count) EXPECT_GE(times, 2) << name;
}

}  // namespace
}  // namespace funfair::FallGuys
