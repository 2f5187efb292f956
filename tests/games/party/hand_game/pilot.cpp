#include "playtest/pilot.h"

#include "games/party/hand_game/keys.h"
#include "games/party/hand_game/ui_hand_game.h"

namespace funfair::HandGame {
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
        if (!screens().m_PanelMenuGame->isActive()) return true;
        hands.tap("play");
        return false;
    }

    void play(Hands& hands) override { stopOn(hands, true); }
    /// Stops on the hand that the bot's beats.
    void lose(Hands& hands) override { stopOn(hands, false); }

private:
    static UIHandGameController& screens() { return *UIHandGameController::instance; }

    static TypeHand wanted(TypeHand bot, bool toWin) {
        switch (bot) {
            case TypeHand::Rock: return toWin ? TypeHand::Paper : TypeHand::Scissors;
            case TypeHand::Paper: return toWin ? TypeHand::Scissors : TypeHand::Rock;
            case TypeHand::Scissors: return toWin ? TypeHand::Rock : TypeHand::Paper;
        }
        return TypeHand::Rock;
    }

    static void stopOn(Hands& hands, bool toWin) {
        const UIHandGameController& ui = screens();
        const CheckHandPlayer& player = *ui.handCheckPlayer;
        if (ui.hasResult || !ui.m_PanelInGame->isActive() || !player.object().isActive() || player.m_IsStop) return;
        const TypeHand target = wanted(ui.handCheckBot->typeHand, toWin);
        const float ahead = player.m_CurrentPoin + (player.m_IsMoveRight ? 1 : -1) * player.m_Speed * kTapLag;
        if (BaseCheckHand::sectorAt(player.m_CurrentPoin) == target && BaseCheckHand::sectorAt(ahead) == target) {
            hands.tap("stop");
        }
    }
};

const playtest::PilotRegistration<HandGamePilot> kRegistration("hand_game");

}  // namespace
}  // namespace funfair::HandGame
