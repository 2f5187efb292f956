#include "playtest/pilot.h"

#include "engine/render/camera.h"
#include "games/party/memory_cards/game_manager.h"
#include "games/party/memory_cards/keys.h"

namespace funfair::memory_cards {
namespace {

using playtest::Hands;

constexpr int kGameId = 7;

/// Knows every face, as a player with a perfect memory would, and turns the pairs up one after the other.
class MemoryCardsPilot : public playtest::Pilot {
public:
    /// Three, four and five rows of four.
    static constexpr int kLevels = 3;
    static void storeLevel(int level) {
        playtest::storeShellLevel(kGameId, level);
        boardRows.set(2 + std::clamp(level, 1, kLevels));
        boardColumns.set(4);
    }

    bool start(Hands& hands) override {
        if (!game().startScreen->isActive()) return true;
        hands.tap("play");
        return false;
    }

    void play(Hands& hands) override {
        const GameManager& cards = game();
        if (!LevelLife::instance->isPlaying()) return;
        std::vector<Ref<Card>> turning;
        for (const auto& card : cards.board) {
            if (card->isOpen) turning.push_back(card);
        }
        if (turning.empty()) return turnUp(hands, *cards.board.front());
        // One card is up and waits for its partner; otherwise a pair is still turning.
        if (turning.size() != 1 || !cards.currentCard) return;
        for (const auto& card : cards.board) {
            if (!card->isOpen && card->cardId == cards.currentCard->cardId) return turnUp(hands, *card);
        }
    }

private:
    static GameManager& game() { return *GameManager::instance; }

    static void turnUp(Hands& hands, const Card& card) {
        const Camera& camera = *Camera::main();
        hands.tap(Vec2(camera.worldToScreen(card.object().position())));
    }
};

const playtest::PilotRegistration<MemoryCardsPilot> kRegistration("memory_cards");

}  // namespace
}  // namespace funfair::memory_cards
