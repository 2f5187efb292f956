#include "games/party/cut_candy/cut_candy_manager.h"
#include "journey_support/journey.h"

namespace funfair::CutCandy {
namespace {

class CutCandyJourney : public Journey {
protected:
    static CutCandyManager& game() { return *CutCandyManager::Instance; }
};

TEST_F(CutCandyJourney, Opens) {
    play("level cut_candy 1; boot; open cut_candy");
    EXPECT_EQ(game().stateGame, GameState::Start);
}

}  // namespace
}  // namespace funfair::CutCandy
