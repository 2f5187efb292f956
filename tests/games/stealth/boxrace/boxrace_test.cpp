#include "games/stealth/boxrace/boosters.h"
#include "games/stealth/boxrace/game_manager.h"
#include "games/stealth/boxrace/item_ui.h"
#include "journey_support/journey.h"

namespace funfair::D {
namespace {

class BoxRace : public Journey {};

TEST_F(BoxRace, Opens) {
    play("set is_show_rate int 1; boot; open boxrace; wait 1");
    EXPECT_TRUE(D_GameManager::Instance.get());
}

}  // namespace
}  // namespace funfair::D
