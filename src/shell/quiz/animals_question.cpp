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
    MyUI::Instance->ShowCollabBanner("animalsquestion", "animalsquestion");
}

}  // namespace

void AnimalsQuestion::Init() {
    for (const auto& button : animalBnts) button->Init(*this);
    nextLevelBnt->onClick.add(this, &AnimalsQuestion::nextLevel);
    playAgainBnt->onClick.add(this, &AnimalsQuestion::PlayAgain);
    playAgainTimeBnt->onClick.add(this, &AnimalsQuestion::PlayAgain);
    closeBnt->onClick.add(this, &AnimalsQuestion::close);
}

void AnimalsQuestion::Show() {
    loadQuestion();
    object().setActive(true);
    MyUI::Instance->matchHeightOnTablet(true);
    showBanner();
}

void AnimalsQuestion::loadQuestion() {
    levelTxt->text = fmt::format("QUESTION {}", kNumber.get());
    questionInfo = isReal ? animalsContainerReal.at(kNextReal.get()) : animalsContainer.at(kNextRegular.get());
    Icon->sprite = sprites::load(questionInfo.linkRS);
    Icon->box().setAnchoredPosition(questionInfo.posImage);
    Icon->object().setLocalScale(questionInfo.scaleImage);

    Random::shuffle(animalBnts);
    animalBnts[0]->loadAnswer(nameOf(questionInfo.answerTrue), Answer::True);
    animalBnts[1]->loadAnswer(nameOf(questionInfo.answerTarget), Answer::False);
    animalBnts[2]->loadAnswer(nameOf(questionInfo.answerFalse[0]), Answer::False);
    animalBnts[3]->loadAnswer(nameOf(questionInfo.answerFalse[1]), Answer::False);
    startCountdown();
}

void AnimalsQuestion::startCountdown() {
    for (const auto& button : animalBnts) button->reload();
    for (const auto& popup : {popupWin, popupLose, popupTimesUp}) popup->setActive(false);
    currentTime = timeMax;
    fillTime->fillAmount = 1;
    isStart = isVir = true;
}

void AnimalsQuestion::onFrame() {
    if (!isStart) return;
    currentTime -= Time::delta();
    fillTime->fillAmount = maths::clamp01(currentTime / timeMax);
    if (currentTime <= kHurrySeconds && std::exchange(isVir, false)) run(vibrate());
    if (currentTime <= 0) fail(*popupTimesUp);
}

Routine AnimalsQuestion::vibrate() {
    for (int i = 0; i < kHurrySeconds; ++i) {
        GameHelper::Vibrate(Type_vibreate::Vib_Max);
        co_await seconds(1);
    }
}

void AnimalsQuestion::TrueQuestion() {
    isStart = false;
    addTo(kNumber, 1);
    addTo(isReal ? kNextReal : kNextRegular, 1);
    levelFake = isReal ? 0 : levelFake + 1;
    isReal = levelFake >= kRegularsBeforeReal;

    iconAnimals->sprite = Icon->sprite;
    popupWin->setActive(true);
    showBanner();
    AudioController::Instance->PlayOneShot("CorrectAnswer", kVerdictVolume);
}

void AnimalsQuestion::fail(Object& popup) {
    isStart = false;
    popup.setActive(true);
    AudioController::Instance->PlayOneShot("WrongAnswer", kVerdictVolume);
}

void AnimalsQuestion::nextLevel() {
    GameMaster::Instance->ShowAdsFull("next_level", GameMaster::normalLevel());
    loadQuestion();
}

void AnimalsQuestion::PlayAgain() {
    GameMaster::Instance->ShowAdsFull("play_again", GameMaster::normalLevel());
    startCountdown();
}

void AnimalsQuestion::close() {
    isStart = false;
    MyUI::Instance->mainMenu->leaveSideGame(object());
}

}  // namespace funfair
