/*
 * Plays the lamp sequence game through scripted taps, then checks its text, its result and the
 * settings it stores. The helpers form a path: open stores the level's settings and boots,
 * startAndWatch begins play and runs the simulation until taps count, repeatTheStage taps the
 * sequence back, and reports gives the results told. The tapping and waiting helpers read
 * stepLevel and currentStep from the one live GameManager, so a game must be open before they run.
 */
#include "engine/render/mesh_renderer.h"
#include "games/party/memory_light/game_manager.h"
#include "games/party/memory_light/keys.h"
#include "journey_support/journey.h"
#include "shell/shell.h"

namespace funfair::memory_light {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kGameId = 5;

class MemoryLightJourney : public Journey {
protected:
    static GameManager& game() { return *GameManager::instance; }

    // The settings go in before boot and open, so that the level starts from them: lights is the
    // length of a sequence, stages the number of sequences to repeat.
    void open(int lights, int stages) {
        play(
            fmt::format("set is_show_rate int 1; set mllight_count int {}; set mlstage_memory_light int {}; boot; "
                        "open memory_light",
                        lights, stages));
    }

    /// Starts play and waits until the first sequence has been shown.
    void startAndWatch() {
        play("start");
        waitForRepeating();
    }

    void waitForRepeating() {
        // Taking taps is not enough: after a stage's last tap the game still takes them, with
        // currentStep equal to the sequence's length, such as 3 of 3. Asking for a lower step
        // waits through that gap until the next sequence is ready.
        simulation().stepUntil(40 * Time::kFramesPerSecond, [] {
            return game().isTakingTaps() && game().currentStep < std::ssize(game().stepLevel);
        });
        ASSERT_TRUE(game().isTakingTaps());
    }

    void tapLamp(int colour) {
        for (const auto& ball : game().lamps) {
            if (ball->colourIndex != colour) continue;
            const Vec3 at = game().cameraRig->camera->worldToScreen(ball->button->position());
            play(fmt::format("tap {} {}; wait 0.1", at.x, at.y));
            return;
        }
        FAIL() << "no lamp of colour " << colour;
    }

    void repeatTheStage() {
        // Copied, because each tap runs the game on, and the game may refill stepLevel for the
        // next stage while this loop is under way.
        const std::vector<int> sequence = game().stepLevel;
        for (const int colour : sequence) tapLamp(colour);
    }

    /// Repeats every stage that is left, and waits for the level's end to be reported.
    void winTheLevel() {
        while (!LevelLife::instance->isDecided()) {
            waitForRepeating();
            repeatTheStage();
        }
        play("wait 8");
    }

    std::vector<std::string> reports() { return Journey::reports(kGameId); }
};

TEST_F(MemoryLightJourney, MakesSequencesOfRunsThatEndAtGreen) {
    open(6, 2);
    for (int stage = 0; stage < 200; ++stage) {
        game().makeStage();
        const std::vector<int>& sequence = game().stepLevel;
        ASSERT_EQ(std::ssize(sequence), 6);
        // Stops one short so that sequence[i + 1] exists, which lets the end cut a run off: 1 2 0
        // 1 2 0 passes, while 0 followed by 2 fails.
        for (int i = 0; i + 1 < std::ssize(sequence); ++i) {
            // After red comes yellow and after yellow green; only green is followed by chance.
            if (sequence[i] < 2) {
                EXPECT_EQ(sequence[i + 1], sequence[i] + 1) << "at " << i;
            }
        }
    }
}

TEST_F(MemoryLightJourney, CountsTheStagesDoneInGreen) {
    open(3, 2);
    EXPECT_EQ(game().stageText->text, "<color=#00ff00ff>0</color>/2");
    startAndWatch();
    repeatTheStage();
    EXPECT_EQ(game().stageText->text, "<color=#00ff00ff>1</color>/2");
    // Counts from one and names the stage to play next, so it runs one ahead of the stages done in
    // the text.
    EXPECT_EQ(game().currentStage, 2);
    waitForRepeating();
    repeatTheStage();
    EXPECT_EQ(game().stageText->text, "<color=#00ff00ff>2</color>/2");
    EXPECT_TRUE(LevelLife::instance->isDecided());
}

TEST_F(MemoryLightJourney, LengthensTheSequenceAfterAWinThenAddsStages) {
    const struct { int lights, stages, nextLights, nextStages; } cases[] = {{3, 2, 4, 2}, {6, 2, 6, 3}, {6, 4, 6, 4}};
    play("set is_show_rate int 1; boot");
    for (const auto& level : cases) {
        play(fmt::format("set mllight_count int {}; set mlstage_memory_light int {}; open memory_light", level.lights,
                         level.stages));
        // The first sequence is already made when the game opens, before start is pressed.
        ASSERT_EQ(std::ssize(game().stepLevel), level.lights);
        startAndWatch();
        winTheLevel();
        EXPECT_EQ(setting("mllight_count").asInt(), level.nextLights) << level.lights << ", " << level.stages;
        EXPECT_EQ(setting("mlstage_memory_light").asInt(), level.nextStages) << level.lights << ", " << level.stages;
        ShellUi::instance->backToMenu();
        play("wait 7");
    }
}

TEST_F(MemoryLightJourney, LosesAtOnceOnAWrongColourAndKeepsTheSettings) {
    open(4, 2);
    startAndWatch();
    repeatTheStage();
    waitForRepeating();
    // Two further on, wrapping round, is a different colour: with three colours, 1 becomes 0. One
    // stage is already won, so the unchanged settings below show that part of a level earns
    // nothing.
    tapLamp((game().stepLevel[0] + 2) % GameManager::kColourCount);
    EXPECT_TRUE(LevelLife::instance->isDecided());
    play("wait 8");
    EXPECT_THAT(reports(), ElementsAre("lose"));
    EXPECT_EQ(setting("mllight_count").asInt(), 4);
    EXPECT_EQ(setting("mlstage_memory_light").asInt(), 2);
}

TEST_F(MemoryLightJourney, OnlyFlaresATapBetweenAStageAndTheNext) {
    open(3, 2);
    startAndWatch();
    repeatTheStage();
    ASSERT_EQ(game().currentStep, 3);
    ASSERT_TRUE(game().isTakingTaps());
    // Straight after the stage, before the next sequence is made: neither counted nor lost.
    for (int colour = 0; colour < GameManager::kColourCount; ++colour) {
        // Every colour is tapped, so a wrong one would be among them if taps counted here. Unlike
        // tapLamp, no wait follows, which keeps the taps within the gap.
        const Vec3 at = game().cameraRig->camera->worldToScreen(game().lamps[colour]->button->position());
        play(fmt::format("tap {} {}", at.x, at.y));
    }
    EXPECT_FALSE(LevelLife::instance->isDecided());
    EXPECT_THAT(reports(), IsEmpty());

    winTheLevel();
    EXPECT_THAT(reports(), ElementsAre("win"));
}

TEST_F(MemoryLightJourney, ShowsOneColourTwiceAsTwoFlashes) {
    open(3, 2);
    Lamp& lamp = *game().lamps[0];
    const Colour unlit = lamp.lamp->tint;
    lamp.flare();
    play("wait 0.1");
    EXPECT_NE(lamp.lamp->tint, unlit);
    // Dark again for a good part of the second before the sequence's next flare.
    play(fmt::format("wait {}", 0.6f - 0.1f));
    EXPECT_EQ(lamp.lamp->tint, unlit);
}

TEST_F(MemoryLightJourney, LiftsTheLampsWithTheirPosts) {
    open(3, 2);
    const auto postTop = [](const Lamp& lamp) {
        const Ref<Object> post = lamp.object().find("Post");
        // A lamp without a post cannot pass unnoticed: its gap becomes its full height, which must
        // be above 3.5 once risen, match the gap before, and yet be under 0.6.
        return post ? post->get<MeshRenderer>()->bounds().max.y : 0.0f;
    };
    std::vector<float> gaps;
    for (const auto& lamp : game().lamps) gaps.push_back(lamp->button->position().y - postTop(*lamp));
    startAndWatch();
    for (int i = 0; i < std::ssize(game().lamps); ++i) {
        const Lamp& lamp = *game().lamps[i];
        EXPECT_GT(lamp.button->position().y, 3.5f) << "the lamps have risen";
        EXPECT_NEAR(lamp.button->position().y - postTop(lamp), gaps[i], 0.01f) << "lamp " << i;
        EXPECT_LT(gaps[i], 0.6f) << "lamp " << i << " rests on its post";
    }
}

}  // namespace
}  // namespace funfair::memory_light
