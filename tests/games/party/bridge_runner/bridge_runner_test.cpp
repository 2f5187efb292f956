// The bridge runner's own rules: the growing bridge, the board and the record.

#include "games/party/bridge_runner/billy_master.h"
#include "games/party/bridge_runner/keys.h"
#include "journey_support/journey.h"

namespace funfair::BM {
namespace {

class BridgeRunner : public Journey {};

TEST_F(BridgeRunner, AFirstGameAsksForANameThenPlays) {
    play("set is_show_rate int 1; boot; open bridge_runner; start");
    EXPECT_EQ(BillyMaster::Instance->stateGame, StateGame::Play);
    EXPECT_EQ(BillyMaster::Instance->record().namePl, "Pilot");
}

}  // namespace
}  // namespace funfair::BM
