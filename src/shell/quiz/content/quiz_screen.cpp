/*
 * Builds the quiz's screen in code and hands its parts to AnimalsQuestion, which plays the rules.
 * Two helpers add the show by watching the quiz: QuizShow looks at isStart and currentTime every
 * frame to deal the card, colour the bar and sound the last seconds, and Reveal wakes with the win
 * popup to turn the puzzle into the animal. addQuiz builds from the back to the front, since later
 * parts lie over earlier ones. Clicks on the buttons are wired by init, which has to run before
 * the quiz is shown.
 */
#include "shell/quiz/content/quiz_screen.h"

#include "engine/core/strings.h"
#include "engine/text/emoji.h"
#include "engine/tween/motion.h"
#include "kit/effects/celebration.h"
#include "kit/sound/sound.h"
#include "kit/widgets/widgets.h"
#include "shell/quiz/content/questions.h"
#include "shell/root/canvas_order.h"
#include "shell/sound/audio_controller.h"

namespace funfair::shell {
namespace {

constexpr float kQuestionSeconds = 10;

/// What makes the quiz a show: its tune, the dealing of each question, and the clock that grows urgent.
class QuizShow : public Component {
public:
    Ref<AnimalsQuestion> quiz;
    Ref<Object> card, clock;
    Ref<ui::Label> secondsLeft;

private:
    void onEnable() override {
        // Makes the first running frame after opening count as a start, even if the quiz was left
        // in mid-question.
        wasRunning_ = false;
        AudioController::instance->playMusic(kit::audioClip("music_quiz"));
    }

    void onLateFrame() override {
        // exchange returns last frame's value and stores this one, so the card is dealt when
        // isStart turns true: for a new question and for a retry.
        if (!std::exchange(wasRunning_, quiz->isStart) && quiz->isStart) deal();
        // Rounds up, so 2.1 seconds show as 3, and 0 appears when the time is really over.
        const int left = std::max(std::ceil(quiz->currentTime), 0.0f);
        const bool isUrgent = left > 0 && left <= AnimalsQuestion::kHurrySeconds;
        // Of 10 seconds, 10 to 6 are grass, 5 and 4 sun, and 3 to 1 coral.
        quiz->fillTime->colour = isUrgent ? palette::coral : left <= quiz->timeMax / 2 ? palette::sun : palette::grass;
        secondsLeft->text = std::to_string(left);
        // exchange stands first so that shown_ is kept up to date outside the urgent seconds too.
        // What follows happens once each at 3, 2 and 1; after an answer the time stands still and
        // nothing repeats.
        if (std::exchange(shown_, left) == left || !isUrgent) return;
        kit::playSound("countdown");
        tween::shakeRotation(*clock, 0.5f, {.strength = {0, 0, 25}, .perSecond = 20});
    }

    void deal() {
        kit::playSound("flip");
        card->setLocalScale({0, 1, 1});
        tween::scaleX(*card, 1, 0.4f).ease(Ease::OutBack);
    }

    bool wasRunning_ = false;
    int shown_ = 0;
};

/// Turns the puzzle in the win popup over, to show the animal and its name.
class Reveal : public Component {
public:
    Ref<AnimalsQuestion> quiz;
    Ref<ui::Label> name;

private:
    static constexpr float kPauseSeconds = 0.35f;
    static constexpr float kHalfTurnSeconds = 0.16f;

    void onEnable() override {
        name->text = strings::upper(nameOf(quiz->questionInfo.answerTrue));
        run(turnOver());
    }

    Routine turnOver() {
        Object& picture = quiz->iconAnimals->object();
        // An earlier turn may have been cut off with the picture narrow or still moving, so both
        // are undone before this one.
        tween::kill(picture);
        picture.setLocalScale(1);
        co_await seconds(kPauseSeconds);
        // The new picture is put in at width 0, 0.35 + 0.16 = 0.51 seconds after the popup opens,
        // so the change itself is not seen.
        co_await tween::scaleX(picture, 0, kHalfTurnSeconds).ease(Ease::InQuad);
        quiz->iconAnimals->sprite = text::emoji(emojiOf(quiz->questionInfo.answerTrue));
        tween::scaleX(picture, 1, 2 * kHalfTurnSeconds).ease(Ease::OutBack);
    }
};

void addPawPrints(ui::Parent parent) {
    RandomStream luck(5);
    for (int row = 0; row < 9; ++row) {
        // Rows of five and four alternate, the short ones moved by half a step: row 0 starts at 0,
        // row 1 at 0.125.
        for (int column = 0; column < 5 - row % 2; ++column) {
            const Vec2 at((column + 0.5f * (row % 2)) / 4, (row + 0.3f) / 8.6f);
            auto& print = kit::icon(parent, "🐾", ui::anchored(at, {}, {110, 110}));
            print.colour.a = 0.3f;
            print.object().setLocalEuler({0, 0, luck.range(-50, 50)});
        }
    }
}

void addPicture(AnimalsQuestion& quiz, QuizShow& show, ui::Parent screen) {
    auto& card = kit::panel(screen, ui::top({0, -640}, {900, 800}), palette::orange);
    show.card = card.object();
    auto& sheet = ui::panel(card, ui::inset(36, 36, 36, 52), palette::white,
                            {.radius = 30, .bottomColour = palette::sand, .outline = 6, .outlineColour = palette::ink});
    auto& window = ui::box(sheet, "Window", ui::fill(14));
    // A close-up is scaled to 630 * 2.2 = 1386, far wider than the card.
    window.clips = true;
    auto& floating = ui::box(window, "Floating");
    // The parent bobs, because loadQuestion sets the picture's own position.
    kit::bob(floating, 8);
    quiz.picture = ui::picture(floating, Sprite(), ui::sized({630, 630}));
    kit::plate(card, "WHO IS THIS?", ui::bottom({0, 0}, {520, 100}), palette::violet);
}

void addClock(AnimalsQuestion& quiz, QuizShow& show, ui::Parent screen) {
    quiz.fillTime = kit::bar(screen, ui::top({0, -1180}, {720, 64}));
    show.clock = kit::icon(screen, "⏰", ui::top({-400, -1174}, {124, 124})).object();
    show.secondsLeft = kit::text(screen, "", ui::top({420, -1180}, {100, 90}), 76);
    kit::popOnChange(*show.secondsLeft);
}

void addAnswers(AnimalsQuestion& quiz, ui::Parent screen) {
    auto& grid = ui::grid(screen, ui::top({0, -1490}, {1000, 420}), {.spacing = 36});
    // loadQuestion fills slots 0 to 3. Two buttons and the gap take 460 + 36 + 460 = 956 of the
    // grid's 1000, which gives two rows of two.
    for (int i = 0; i < 4; ++i) {
        auto& button = kit::button(grid, fmt::format("answer_{}", i), "", ui::sized({460, 176}), kit::Role::Neutral);
        auto& answer = button.object().add<AnimalButton>();
        answer.infoText = button.label;
        answer.falseImage = button.image->colour;
        answer.trueImage = palette::sun;
        quiz.animalButtons.push_back(answer);
    }
}

/// The popups stand above the answers, with their buttons inside them, so that nothing lies over the answers.
const Vec2 kPopupAt(0, 180);

void addWinPopup(AnimalsQuestion& quiz, ui::Parent screen) {
    const kit::Popup win = kit::popup(
        screen, "Right", {.title = "CORRECT!", .size = {860, 980}, .at = kPopupAt, .ribbon = palette::grass});
    kit::sunburst(win.panel, ui::centre({0, 120}, {700, 700}), palette::sky);
    auto& floating = ui::box(win.panel, "Floating", ui::centre({0, 130}));
    kit::bob(floating);
    quiz.iconAnimals = ui::picture(floating, Sprite(), ui::sized({380, 380}));
    auto& reveal = win.root.add<Reveal>();
    reveal.quiz = quiz;
    reveal.name = kit::text(win.panel, "", ui::bottom({0, 280}, {740, 120}), 100, palette::sun);
    quiz.nextLevelButton = kit::button(win.panel, "next", "NEXT", ui::bottom({0, 120}));
    kit::screenConfetti(win.root);
    quiz.popupWin = win.root;
}

ui::Button& addMissPopup(Ref<Object>& root, ui::Parent screen, std::string title, std::string_view emoji,
                         std::string advice) {
    const kit::Popup miss =
        kit::popup(screen, "Miss", {.title = title, .size = {860, 800}, .at = kPopupAt, .ribbon = palette::coral});
    kit::bob(kit::icon(miss.panel, emoji, ui::centre({0, 110}, {280, 280})));
    kit::inkText(miss.panel, std::move(advice), ui::bottom({0, 270}, {740, 80}), 56);
    root = miss.root;
    return kit::button(miss.panel, "retry", "TRY AGAIN", ui::bottom({0, 120}));
}

}  // namespace

AnimalsQuestion& addQuiz(Object& parent) {
    auto& screen = ui::canvas(parent, "Quiz", {.order = canvas_order::kSideScreens});
    // Hidden before the components are added: Reveal's onEnable reads quiz, which is set after add
    // returns.
    screen.object().setActive(false);
    auto& quiz = screen.object().add<AnimalsQuestion>();
    quiz.animalsContainer = regularQuestions();
    quiz.animalsContainerReal = realQuestions();
    quiz.timeMax = kQuestionSeconds;
    auto& show = screen.object().add<QuizShow>();
    show.quiz = quiz;

    addPawPrints(kit::wallpaper(screen, palette::pink, palette::violet));
    quiz.levelText = kit::ribbon(screen, "", ui::top({40, -104}, {540, 130}));
    addPicture(quiz, show, screen);
    addClock(quiz, show, screen);
    addAnswers(quiz, screen);

    addWinPopup(quiz, screen);
    quiz.playAgainButton = addMissPopup(quiz.popupLose, screen, "OOPS!", "🙈", "That is someone else.");
    quiz.playAgainTimeButton = addMissPopup(quiz.popupTimesUp, screen, "TIME'S UP!", "⏰", "Have another look!");
    // Over the popups, so that the player can leave at any time.
    quiz.closeButton = kit::iconButton(screen, "home", "🏠", ui::topLeft({100, -100}));
    return quiz;
}

}  // namespace funfair::shell
