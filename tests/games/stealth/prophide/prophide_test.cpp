#include "engine/physics/physics.h"
#include "games/stealth/prophide/game_manager.h"
#include "games/stealth/prophide/player_controller.h"
#include "journey_support/journey.h"

namespace funfair::HN {
namespace {

class PropHide : public Journey {
protected:
    void open(int level) { play(fmt::format("level prophide {}; boot; open prophide", level)); }
};

TEST_F(PropHide, DoingNothingLoses) {
    open(3);
    play("start; until play_game_25_lose 90");
}

}  // namespace
}  // namespace funfair::HN
