#include "playtest/pilot.h"

#include "games/party/memory_light/game_manager.h"
#include "games/party/memory_light/keys.h"

namespace funfair::memory_light {
namespace {

using playtest::Hands;

constexpr int kGameId = 5;

/// Watches the sequence and taps the lamps back in its order.
class MemoryLightPilot : public playtest::Pilot {
public:
    /// The sequence grows from three colours to six over two stages, then the stages grow to four.
    static constexpr int kLevels = 6;
    static void storeLevel(int level) {
        static constexpr std::pair<int, int> kLevelSettings[kLevels] = {{3, 2}, {4, 2}, {5, 2}, {6, 2}, {6, 3}, {6, 4}};
        playtest::storeShellLevel(kGameId, level);
        const auto [lights, stages] = kLevelSettings[std::clamp(level, 1, kLevels) - 1];
        lampCountKey.set(lights);
        stageCountKey.set(stages);
    }

    bool start(Hands& hands) override {
        if (!game().startScreen->isActive()) return true;
        hands.tap("play");
        return false;
    }

    void play(Hands& hands) override { repeat(hands, 0); }
    /// Taps the colour after the right one.
    void lose(Hands& hands) override { repeat(hands, 1); }

private:
    static GameManager& game() { return *GameManager::instance; }

    static void repeat(Hands& hands, int offset) {
        const GameManager& light = game();
        if (!light.isTakingTaps() || light.currentStep >= std::ssize(light.stepLevel)) return;
        const int colour = (light.stepLevel[light.currentStep] + offset) % GameManager::kColourCount;
        for (const auto& ball : light.lamps) {
            if (ball->colourIndex != colour) continue;
            const Camera& camera = *light.cameraRig->camera;
            hands.tap(Vec2(camera.worldToScreen(ball->button->position())));
            return;
        }
    }
};

const playtest::PilotRegistration<MemoryLightPilot> kRegistration("memory_light");

}  // namespace
}  // namespace funfair::memory_light
