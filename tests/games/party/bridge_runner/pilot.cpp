#include "playtest/pilot.h"

#include "engine/core/screen.h"
#include "games/party/bridge_runner/game_manager.h"

namespace funfair::bridge_runner {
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
        GameManager* game = GameManager::instance.get();
        if (!game) return false;
        if (LevelLife::instance->isPlaying()) return true;
        giveName(hands, *game);
        return false;
    }

    void play(Hands& hands) override { build(hands, kEndlessScore); }
    /// Lays a short bridge as soon as the first rooftop, which can't be missed, is behind.
    void lose(Hands& hands) override {
        if (GameManager* game = GameManager::instance.get(); game && !LevelLife::instance->isPlaying()) {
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

    void giveName(Hands& hands, GameManager& game) {
        const NameForm& form = *game.screens->nameForm;
        if (!form.object().isActive()) return;
        if (form.nameField->text().empty()) {
            if (!form.nameField->isFocused()) {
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
        GameManager* game = GameManager::instance.get();
        if (!game) return;
        if (game->screens->board->object().isActive()) {
            hands.tap("back");
            return;
        }
        const Runner& runner = *game->runner;
        if (!LevelLife::instance->isPlaying() || runner.activity != Runner::Building) return;
        const Rooftops& level = *game->rooftops;
        reached_ = std::max(reached_, level.reachedCount);

        const GrowingBridge& bridge = runner.currentBridge();
        const float base = bridge.object().localPosition().x;
        const Rooftop* next = nullptr;
        for (const auto& cube : level.live) {
            if (cube->minPoint().x > base) {
                next = cube.get();
                break;
            }
        }
        if (!next) return;
        const float aim =
            level.reachedCount >= enough ? base + kShort : next->object().localPosition().x - kAimBeforeMiddle;

        const Vec2 ground = Vec2(Screen::size()) * Vec2(0.5f, 0.45f);
        if (bridge.state == GrowingBridge::Idle) {
            if (!hands.isDown()) hands.hold(ground);
            return;
        }
        if (bridge.state == GrowingBridge::Growing && bridge.scaleDirection >= 0 && bridge.tipX() >= aim) hands.lift();
    }

    int reached_ = 0;
    bool typed_ = false;
};

const playtest::PilotRegistration<BridgeRunnerPilot> kRegistration("bridge_runner");

}  // namespace
}  // namespace funfair::bridge_runner
