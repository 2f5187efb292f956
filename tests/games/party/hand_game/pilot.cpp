#include "playtest/pilot.h"

#include "games/party/hand_game/hand_game_screens.h"
#include "games/party/hand_game/keys.h"

namespace funfair::hand_game {
namespace {

using playtest::Hands;

/// How long a tap takes to stop the pointer, with a frame to spare.
constexpr float kTapLag = 2.5f / 60;

/// Waits for the bot to stop its pointer, then stops its own on the hand that beats the bot's.
class HandGamePilot : public playtest::Pilot {
public:
    /// One level for each count of wins, 0 to 6.
    static constexpr int kLevels = 7;
    static void storeLevel(int level) {
        playtest::storeShellLevel(9, level);
        countDiffHandGame.set(std::clamp(level, 1, kLevels) - 1);
    }

    bool start(Hands& hands) override {
        if (!screens().startScreen->isActive()) return true;
        hands.tap("play");
        return false;
    }

    void play(Hands& hands) override { stopOn(hands, true); }
    /// Stops on the hand that the bot's beats.
    void lose(Hands& hands) override { stopOn(hands, false); }

private:
    static HandGameScreens& screens() { return *HandGameScreens::instance; }

    static Hand wanted(Hand bot, bool toWin) {
        switch (bot) {
            case Hand::Rock: return toWin ? Hand::Paper : Hand::Scissors;
            case Hand::Paper: return toWin ? Hand::Scissors : Hand::Rock;
            case Hand::Scissors: return toWin ? Hand::Rock : Hand::Paper;
        }
        return Hand::Rock;
    }

    static void stopOn(Hands& hands, bool toWin) {
        const HandGameScreens& ui = screens();
        const PlayerDial& player = *ui.playerDial;
        if (ui.hasResult || !ui.inPlay->isActive() || !player.object().isActive() || player.isStopped) return;
        const Hand target = wanted(ui.botDial->chosen, toWin);
        const float ahead = player.pointerAngle + (player.isSweepingRight ? 1 : -1) * player.sweepSpeed * kTapLag;
        if (HandDial::sectorAt(player.pointerAngle) == target && HandDial::sectorAt(ahead) == target) {
            hands.tap("stop");
        }
    }
};

const playtest::PilotRegistration<HandGamePilot> kRegistration("hand_game");

}  // namespace
}  // namespace funfair::hand_game
