#include "engine/scene/scenes.h"
#include "games/brawler/data.h"
#include "games/brawler/enemies.h"
#include "games/brawler/game_manager.h"
#include "games/brawler/keys.h"
#include "games/brawler/map.h"
#include "games/brawler/player.h"
#include "journey_support/journey.h"
#include "playtest/pilot.h"

namespace funfair::Thudrik {
namespace {

class Brawler : public Journey {
protected:
    void open(int level = 1) { play(fmt::format("level brawler {}; boot; open brawler; wait 0.5", level)); }

    static GameManager& game() { return *GameManager::Instance(); }
    static PlayerController& player() { return *game().Player; }
    static std::vector<Ref<EnemyController>>& enemies() { return game().MapCtrl()->listEnemies; }
};

TEST_F(Brawler, NoEnemyOfAnyMapActsBeforeTheFirstTouch) {
    for (int level = 1; level <= 13; ++level) {
        open(level);
        const Vec3 start = player().object().position();
        ASSERT_FALSE(enemies().empty()) << "map " << level - 1;
        for (const Ref<EnemyController>& enemy : enemies()) {
            EXPECT_GT(glm::distance(enemy->object().position(), start), enemy->fovDistance)
                << enemy->object().name << " of map " << level - 1;
        }
        play("wait 3");
        EXPECT_EQ(player().currentValue, player().maxValue) << "map " << level - 1;
        play("tap home; wait 6");
    }
}

}  // namespace
}  // namespace funfair::Thudrik

namespace funfair::Thudrik {
namespace {
TEST_F(Brawler, DISABLED_Trace) {
    open(1);
    play("start");
    const auto pilot = playtest::pilotOf("brawler").make();
    playtest::Hands hands;
    for (int i = 0; i < 40; ++i) {
        simulation().stepUntil(60, [&] {
            pilot->play(hands);
            return false;
        });
        std::string line =
            fmt::format("t{} me {:.1f},{:.1f} hp {} st {} |", i, player().object().position().x,
                        player().object().position().z, player().currentValue, static_cast<int>(player().state));
        if (game().MapCtrl())
            for (auto& e : enemies())
                if (e)
                    line += fmt::format(" {} {:.1f},{:.1f} s{}", e->object().name, e->object().position().x,
                                        e->object().position().z, static_cast<int>(e->state));
        fmt::print("{}\n", line);
    }
}
}  // namespace
}  // namespace funfair::Thudrik
