#include "playtest/pilot.h"

#include "engine/core/screen.h"
#include "games/party/bridge_runner/billy_master.h"

namespace funfair::BM {
namespace {

using playtest::Hands;

constexpr int kGameId = 23;

/// Gives a name if asked, holds until the bridge's tip would lie just past the next rooftop's middle, and lets go.
/// Once it has scored enough rooftops it lays a short bridge, falls, and closes the board.
class BridgeRunnerPilot : public playtest::Pilot {
public:
    /// The run is endless: one level, in which the pilot crosses this many rooftops and then ends it.
    static constexpr int kLevels = 1;
    static constexpr int kEndlessScore = 10;
    static void storeLevel(int level) { playtest::storeShellLevel(kGameId, level); }

    bool start(Hands& hands) override {
        BillyMaster* game = BillyMaster::instance.get();
        if (!game) return false;
        if (game->stateGame == StateGame::play) return true;
        giveName(hands, *game);
        return false;
    }

    void play(Hands& hands) override { build(hands, kEndlessScore); }
    /// Lays a short bridge as soon as the first rooftop, which can't be missed, is behind.
    void lose(Hands& hands) override {
        if (BillyMaster* game = BillyMaster::instance.get(); game && game->stateGame != StateGame::play) {
            giveName(hands, *game);
        }
        build(hands, 1);
    }
    int score() const override { return reached_; }

private:
    // A little short of the middle, since the bridge grows once more before the release is felt; well within a perfect
    // hit.
    static constexpr float kAimBeforeMiddle = 0.02f;
    static constexpr float kShort = 0.3f;

    void giveName(Hands& hands, BillyMaster& game) {
        const RegisterName& form = *game.bM_UIManager->register_;
        if (!form.object().isActive()) return;
        if (form.inputField->text().empty()) {
            if (!form.inputField->isFocused()) {
                hands.tap("name_field");
            } else if (!typed_) {
                hands.type("Pilot");
                typed_ = true;
            }
            return;
        }
        hands.tap("enter");
    }

    void build(Hands& hands, int enough) {
        BillyMaster* game = BillyMaster::instance.get();
        if (!game) return;
        if (game->bM_UIManager->rankManager->object().isActive()) {
            hands.tap("back");
            return;
        }
        const TheBilly& runner = *game->billy;
        if (game->stateGame != StateGame::play || runner.billyState != TheBilly::Building) return;
        const BillyLevel& level = *game->levelManager;
        reached_ = std::max(reached_, level.indexCube);

        const BillyBridge& bridge = runner.currentBridge();
        const float base = bridge.object().localPosition().x;
        const BillyCube* next = nullptr;
        for (const auto& cube : level.billyCubes) {
            if (cube->minPoint().x > base) {
                next = cube.get();
                break;
            }
        }
        if (!next) return;
        const float aim =
            level.indexCube >= enough ? base + kShort : next->object().localPosition().x - kAimBeforeMiddle;

        const Vec2 ground = Vec2(Screen::size()) * Vec2(0.5f, 0.45f);
        if (bridge.state == BillyBridge::Idle) {
            if (!hands.isDown()) hands.hold(ground);
            return;
        }
        if (bridge.state == BillyBridge::Growing && bridge.scaleDirection >= 0 && bridge.tipX() >= aim) hands.lift();
    }

    int reached_ = 0;
    bool typed_ = false;
};

const playtest::PilotRegistration<BridgeRunnerPilot> kRegistration("bridge_runner");

}  // namespace
}  // namespace funfair::BM
