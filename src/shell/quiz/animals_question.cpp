/*
 * Runs the quiz as a loop of question, countdown and verdict. loadQuestion deals a picture and
 * four answers, onFrame counts down, and a tap or the end of the time stops the clock through
 * isStart and opens a popup. A right answer moves the stored progress on before the next question
 * is loaded; a miss leaves it, so the same question can be tried again. init must run before show,
 * because dealing colours the buttons through references that init sets.
 */
#include "shell/quiz/animals_question.h"

#include "foundation/device/game_helper.h"
#include "shell/menu/main_menu.h"
#include "shell/shell.h"

namespace funfair {
namespace {

constexpr StoredInt kNextRegular{"LevelFake", 0};
constexpr StoredInt kNextReal{"LevelReal", 0};
constexpr StoredInt kNumber{"LevelQuestion", 1};
constexpr int kRegularsBeforeReal = 5;
constexpr float kVerdictVolume = 0.8f;

void showBanner() {
    ShellUi::instance->showCollabBanner("animalsquestion", "animalsquestion");
}

}  // namespace

void AnimalsQuestion::init() {
    for (const auto& button : animalButtons) button->init(*this);
    nextLevelButton->onClick.add(this, &AnimalsQuestion::nextLevel);
    playAgainButton->onClick.add(this, &AnimalsQuestion::playAgain);
    playAgainTimeButton->onClick.add(this, &AnimalsQuestion::playAgain);
    closeButton->onClick.add(this, &AnimalsQuestion::close);
}

void AnimalsQuestion::show() {
    loadQuestion();
    object().setActive(true);
    ShellUi::instance->matchHeightOnTablet(true);
    showBanner();
}

void AnimalsQuestion::loadQuestion() {
    levelText->text = fmt::format("QUESTION {}", kNumber.get());
    questionInfo = isRealNext_ ? animalsContainerReal.at(kNextReal.get()) : animalsContainer.at(kNextRegular.get());
    picture->sprite = sprites::load(questionInfo.picturePath);
    picture->box().setAnchoredPosition(questionInfo.positionImage);
    picture->object().setLocalScale(questionInfo.scaleImage);

    // The buttons are shuffled, not the answers: slot 0 gets the right one, wherever that button
    // stands on the screen.
    Random::shuffle(animalButtons);
    animalButtons[0]->loadAnswer(nameOf(questionInfo.answerTrue), Answer::True);
    animalButtons[1]->loadAnswer(nameOf(questionInfo.answerTarget), Answer::False);
    animalButtons[2]->loadAnswer(nameOf(questionInfo.answerFalse[0]), Answer::False);
    animalButtons[3]->loadAnswer(nameOf(questionInfo.answerFalse[1]), Answer::False);
    startCountdown();
}

// Also the whole of a retry: the picture and the answers' places stay as they were.
void AnimalsQuestion::startCountdown() {
    for (const auto& button : animalButtons) button->reload();
    for (const auto& popup : {popupWin, popupLose, popupTimesUp}) popup->setActive(false);
    currentTime = timeMax;
    fillTime->fillAmount = 1;
    isStart = isVibrationDue_ = true;
}

void AnimalsQuestion::onFrame() {
    if (!isStart) return;
    currentTime -= Time::delta();
    fillTime->fillAmount = maths::clamp01(currentTime / timeMax);
    // exchange runs once the time is at 3 or less, and clears the flag, so vibrate starts once per
    // countdown.
    if (currentTime <= kHurrySeconds && std::exchange(isVibrationDue_, false)) run(vibrate());
    if (currentTime <= 0) fail(*popupTimesUp);
}

Routine AnimalsQuestion::vibrate() {
    for (int i = 0; i < kHurrySeconds; ++i) {
        GameHelper::vibrate(VibrationType::VibrationMax);
        co_await seconds(1);
    }
}

void AnimalsQuestion::trueQuestion() {
    isStart = false;
    addTo(kNumber, 1);
    addTo(isRealNext_ ? kNextReal : kNextRegular, 1);
    // The counters are raised above while isRealNext_ still tells which list was asked. Five right
    // regular answers take this from 0 to 5 and make a real one next; answering that sets it back
    // to 0.
    regularsSinceReal_ = isRealNext_ ? 0 : regularsSinceReal_ + 1;
    isRealNext_ = regularsSinceReal_ >= kRegularsBeforeReal;

    iconAnimals->sprite = picture->sprite;
    popupWin->setActive(true);
    showBanner();
    AudioController::instance->playOneShot("CorrectAnswer", kVerdictVolume);
}

void AnimalsQuestion::fail(Object& popup) {
    isStart = false;
    popup.setActive(true);
    AudioController::instance->playOneShot("WrongAnswer", kVerdictVolume);
}

void AnimalsQuestion::nextLevel() {
    GameHost::instance->showAdsFull("next_level", GameHost::normalLevel());
    loadQuestion();
}

void AnimalsQuestion::playAgain() {
    GameHost::instance->showAdsFull("play_again", GameHost::normalLevel());
    startCountdown();
}

void AnimalsQuestion::close() {
    isStart = false;
    ShellUi::instance->mainMenu->leaveSideGame(object());
}

}  // namespace funfair
