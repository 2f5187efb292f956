/*
 * Plays the animal quiz and the voice guessing game as a player would, then tries random touches
 * on several screens and steps through the birth year popup. The tests look up the live game
 * object to learn the right answer or the current clip, but act through scripted taps and waits.
 * Many checks depend on time, so the waits are chosen to fall just before or after a change. The
 * journal of sounds and calls keeps growing until it is cleared, which a test does before checking
 * that something stayed silent.
 */
#include <set>

#include "engine/scene/scenes.h"
#include "shell/fixture/shell_journey.h"
#include "shell/quiz/animals_question.h"
#include "shell/voice/guess_voice.h"
#include "shell/widgets/start_quest.h"

namespace funfair {
namespace {

using testing::Contains;
using testing::IsSupersetOf;

class Quiz : public ShellJourney {
protected:
    void openQuiz() {
        reachMenu();
        travel("quiz");
    }

    AnimalsQuestion& quiz() { return *scenes::find<AnimalsQuestion>(); }
    std::string picture() { return quiz().picture->sprite->path; }

    /// Goes by the captions, as a player does.
    void answer(bool rightly) {
        // The first letter is left out of both sides, so a difference in capitals there doesn't
        // matter. Neither text may be empty, or substr would throw.
        const std::string_view rest = nameOf(quiz().questionInfo.answerTrue).substr(1);
        for (const auto& button : quiz().animalButtons) {
            // Skips buttons whose correctness differs from the one asked for; a wrong answer is
            // thus the first button that doesn't match.
            if ((button->infoText->text.substr(1) == rest) != rightly) continue;
            play(fmt::format("tap {}; wait 0.4", button->object().name));
            return;
        }
        FAIL() << "no such answer";
    }

    int vibrations() {
        // The ending fits the name with a capital or a small v.
        return std::ranges::count_if(journalNames("call"),
                                     [](const std::string& name) { return name.ends_with("ibrate"); });
    }
};

TEST_F(Quiz, EverySixthQuestionIsARealOneAndBothListsWrapRound) {
    openQuiz();
    EXPECT_THAT(texts(), IsSupersetOf({"QUESTION 1", "Panda"}));
    std::set<std::string> rightPlaces;
    // Forty-three questions are enough to see both lists start over. Question index 36 has round 6
    // and gives (36 - 6) % 30 = 0, the first regular picture again; index 41 gives 6 % 6 = 0, the
    // first real one.
    for (int asked = 0; asked < 43; ++asked) {
        const int round = asked / 6;
        ASSERT_EQ(picture(), asked % 6 == 5 ? fmt::format("Quiz/Real/{}", round % 6)
                                            : fmt::format("Quiz/Regular/{}", (asked - round) % 30));
        std::set<std::string> captions;
        for (const auto& button : quiz().animalButtons) captions.insert(button->infoText->text);
        // A set drops duplicates, so four entries mean four different captions.
        EXPECT_EQ(captions.size(), 4u) << picture();
        rightPlaces.insert(quiz().animalButtons[0]->object().name);
        answer(true);
        play("tap next");
    }
    EXPECT_TRUE(shows("QUESTION 44"));
    EXPECT_EQ(rightPlaces.size(), 4u);
}

TEST_F(Quiz, AMissOrATimeOutAsksTheSameAgain) {
    openQuiz();
    const std::vector<std::string> before = texts();
    answer(false);
    EXPECT_THAT(journalNames("sound"), Contains("WrongAnswer"));
    play("tap retry");
    EXPECT_EQ(texts(), before);

    // The vibrations fall between 6.8 and 10.4 seconds, three for each time-out. The journal isn't
    // cleared between the rounds, so the second one counts from 3 to 6. That also shows that retry
    // starts the clock afresh.
    for (const int expected : {3, 6}) {
        play("wait 6.8");
        EXPECT_EQ(vibrations(), expected - 3);
        play("wait 3.6");
        EXPECT_EQ(vibrations(), expected);
        EXPECT_TRUE(shows("TIME'S UP!"));
        play("tap retry");
    }
    EXPECT_EQ(texts(), before);
}

TEST_F(Quiz, ItIsLeftQuietlyAndGoesOnAfterARestart) {
    inEarlierRun([this] {
        openQuiz();
        answer(true);
        // Leaves the question shortly before its vibrations would begin, so a timer still running
        // after the exit would show up in the journal.
        play("tap next; wait 6.5");
        forgetJournal();
        travel("home");
        EXPECT_EQ(vibrations(), 0);
        EXPECT_THAT(journalNames("sound"), testing::Not(Contains("WrongAnswer")));
        EXPECT_TRUE(offers("game_25"));
    });
    openQuiz();
    EXPECT_TRUE(shows("QUESTION 2"));
    EXPECT_EQ(picture(), "Quiz/Regular/1");
}

class Voices : public ShellJourney {
protected:
    Voices() {
        reachMenu();
        travel("voice");
    }

    GuessVoice& game() { return *scenes::find<GuessVoice>(); }
    std::string voice() { return game().audioSource->clip->name(); }
    // The extra 0.4 seconds let the game notice that the clip has ended, since answers before that
    // don't count.
    void listen() { play(fmt::format("tap start; wait {}", game().audioSource->clip->length() + 0.4f)); }

    // Gives the tap as text, so that a test can join it to other commands. It aims at a screen
    // position and so can also touch a button that isn't accepting answers yet.
    std::string tapOf(bool rightly) {
        const auto button =
            std::ranges::find(game().buttonVoices, rightly, [](const auto& one) { return one->isTrue; });
        const Vec2 at = (*button)->button->box().toScreen();
        return fmt::format("tap {} {}", at.x, at.y);
    }
};

TEST_F(Voices, RightAnswersLeadThroughEveryVideoAndRoundAgain) {
    const std::string first = voice();
    std::set<std::string> heard;
    // Runs until a clip comes up that was heard before. The check after the loop makes sure it is
    // the first one, so the round has no shorter cycle inside it.
    while (heard.insert(voice()).second) {
        const std::string asked = voice();
        listen();
        EXPECT_THAT(journalNames(), Contains(testing::HasSubstr(asked)));
        forgetJournal();
        // Next is still absent 0.8 seconds after the answer and can be tapped after 1.5.
        play(tapOf(true) + "; wait 0.8");
        EXPECT_FALSE(offers("next"));
        play("wait 0.7");
        EXPECT_THAT(journalNames("sound"), IsSupersetOf({std::string("CorrectAnswer"), asked}));
        play("tap next; wait 0.5");
    }
    EXPECT_EQ(voice(), first);
    EXPECT_GE(heard.size(), 8u);
}

TEST_F(Voices, AnswersCountOnlyAfterTheSoundAndAMissAsksItAgain) {
    const std::string asked = voice();
    // Two right answers come too early, one before the start and one a second into the sound.
    // Neither may count, even once the sound is over.
    play(tapOf(true) + "; tap start; wait 1; " + tapOf(true) + "; wait 3.5");
    EXPECT_FALSE(shows("CORRECT!"));

    play("tap replay; wait 0.5");
    EXPECT_TRUE(game().audioSource->isPlaying() && !offers("replay"));
    // During a replay an answer is accepted, as the sound has been heard in full once.
    play(tapOf(false) + "; wait 0.4; tap retry");
    EXPECT_EQ(voice(), asked);
    listen();
    EXPECT_TRUE(offers("replay"));
}

TEST_F(Voices, LeavingJustAfterAnAnswerPlaysNoVideo) {
    const std::string asked = voice();
    listen();
    forgetJournal();
    // No wait follows the answer, so the way home begins before the video has had time to start.
    play(tapOf(true));
    travel("home");
    EXPECT_THAT(journalNames("sound"), testing::Not(Contains(asked)));
    travel("voice");
    EXPECT_TRUE(offers("start"));
}

using SideScreens = ShellJourney;

TEST_F(SideScreens, RandomTouchesBreakNoneOfThem) {
    play("set my_money int 5000; set my_medal int 20");
    reachMenu();
    // Having the shop on offer is the sign of being back at the menu. The number of tries is
    // limited so that a screen which can't be left fails the test instead of hanging it.
    for (const std::string_view screen : {"wheel", "shop", "quiz", "voice"}) {
        // The monkey may have left it anywhere.
        for (int tries = 0; tries < 10 && !offers("shop"); ++tries) {
            play("wait 5");
            attempt(offers("close") ? "tap close" : "tap home");
        }
        travel(screen);
        play("monkey 20; wait 5");
    }
}

using BirthYear = ShellJourney;

TEST_F(BirthYear, TheStripStopsAtThisYearAndThePopupClosesItself) {
    reachMenu();
    const Ref<StartQuest> quest = instantiate(StartQuest::kTemplate).get<StartQuest>();
    quest->setActive();
    play("wait 2.5");
    // The strip opens around 2000 with no year chosen, and confirm is withheld until one is.
    EXPECT_THAT(texts(), IsSupersetOf({"1999", "- - - -", "2001"}));
    EXPECT_FALSE(offers("confirm"));
    // At most 26 steps lead from 2000 to 2026, and the surplus taps do nothing. The 110 taps back
    // likewise stop after 100 steps, at 1926.
    for (int i = 0; i < 30; ++i) play("tap later");
    EXPECT_THAT(texts(), IsSupersetOf({"2025", "2026", "2027"}));
    for (int i = 0; i < 110; ++i) play("tap earlier");
    EXPECT_EQ(quest->currentYearText->text, "1926");
    EXPECT_TRUE(offers("confirm"));
    play("wait 12");
    // The reference turns false once its popup has been destroyed.
    EXPECT_FALSE(quest);

    instantiate(StartQuest::kTemplate);
    play("wait 0.5; tap confirm");
    EXPECT_TRUE(offers("game_25"));
}

}  // namespace
}  // namespace funfair
