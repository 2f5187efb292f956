/*
 * Runs each round as a chain of routines: the start button plays the sound, its end opens the
 * answers, and a right answer brings the video after a pause. The steps share endTime, which says
 * whether an answer counts, and hush, which ends whatever is still running before a round, a
 * verdict or the return home goes ahead. currentQuestion_ moves on only after a right answer.
 */
#include "shell/voice/guess_voice.h"

#include "engine/animation/animator.h"
#include "shell/data/check_date_log_event.h"
#include "shell/menu/main_menu.h"
#include "shell/shell.h"

namespace funfair {
namespace {

constexpr float kVerdictVolume = 0.8f;
constexpr float kFadeSeconds = 0.1f;
constexpr float kVideoDelay = 1;

}  // namespace

void GuessVoice::onCreate() {
    for (const auto& button : buttonVoices) button->initialize(*this);
    startButton->onClick.add(this, [this] { run(startQuestion()); });
    replayButton->onClick.add(this, [this] { run(replay()); });
    nextQuestionButton->onClick.add(this, &GuessVoice::nextQuestion);
    // Shares the next button's handler: after a wrong answer currentQuestion_ has not moved, so
    // the same question comes back with its right picture placed anew.
    playAgainButton->onClick.add(this, &GuessVoice::nextQuestion);
    backHomeButton->onClick.add(this, &GuessVoice::backHome);
    currentQuestion_ = Random::below(0, std::ssize(voiceContainer.voiceInfo));
}

void GuessVoice::onEnable() {
    ShellUi::instance->matchHeightOnTablet(true);
    startNewLevel();
}

void GuessVoice::startNewLevel() {
    hush();
    const VoiceInfo& question = voiceContainer.voiceInfo.at(currentQuestion_);
    // With right = 2, buttons 0, 1 and 3 take iconWrongs 0, 1 and 2: wrong advances only when a
    // wrong picture is handed out, so four buttons use exactly three.
    const int right = Random::below(0, std::ssize(buttonVoices));
    for (int i = 0, wrong = 0; i < std::ssize(buttonVoices); ++i) {
        buttonVoices[i]->setupButton(i == right ? question.iconRight : question.iconWrongs[wrong++], i == right);
    }
    iconCorrect->sprite = question.iconRight;
    audioSource->clip = question.voice;
    videoPlayer->clip = question.video;
    videoPlayer->stop();

    for (const auto& panel : {listenTheSound, chooseYourAnswer, correctAnswer, wrongAnswer}) panel->setActive(false);
    nextQuestionButton->object().setActive(false);
    startButton->object().setActive(true);
    replayButton->object().setActive(true);
    ShellUi::instance->showCollabBanner("start_voice", "start_voice");
}

Routine GuessVoice::startQuestion() {
    startButton->object().setActive(false);
    listenTheSound->setActive(true);
    CheckDateLogEvent::instance->logeEventVoice(audioSource->clip->name());
    co_await speak();
    listenTheSound->setActive(false);
    chooseYourAnswer->setActive(true);
    endTime = true;
}

Routine GuessVoice::replay() {
    replayButton->object().setActive(false);
    co_await speak();
    // Not reached if hush ends the routine during speak; startNewLevel then brings the button
    // back.
    replayButton->object().setActive(true);
}

Routine GuessVoice::speak() {
    audioSource->play();
    voiceAnimation->crossFade("Voice", kFadeSeconds);
    co_await seconds(audioSource->clip->length());
    voiceAnimation->rebind();
}

void GuessVoice::chooseRight() {
    if (!endTime) return;
    giveVerdict("CorrectAnswer", *correctAnswer);
    currentQuestion_ = (currentQuestion_ + 1) % std::ssize(voiceContainer.voiceInfo);
    // Has to follow giveVerdict, whose hush would stop this routine too.
    run(showVideo());
}

void GuessVoice::chooseWrong() {
    if (endTime) giveVerdict("WrongAnswer", *wrongAnswer);
}

void GuessVoice::giveVerdict(std::string_view sound, Object& panel) {
    // Clears endTime before anything else, so a second tap on a picture changes nothing.
    hush();
    AudioController::instance->playOneShot(sound, kVerdictVolume);
    chooseYourAnswer->setActive(false);
    panel.setActive(true);
}

Routine GuessVoice::showVideo() {
    co_await seconds(kVideoDelay);
    nextQuestionButton->object().setActive(true);
    videoPlayer->play();
}

void GuessVoice::hush() {
    stopRoutines();
    endTime = false;
    audioSource->stop();
    if (voiceAnimation) voiceAnimation->rebind();
}

void GuessVoice::nextQuestion() {
    GameHost::instance->showAdsFull("next_voice", GameHost::normalLevel());
    startNewLevel();
}

void GuessVoice::backHome() {
    // Ends a showVideo still in its pause, so that it cannot switch the video on again after the
    // stop below.
    hush();
    videoPlayer->stop();
    ShellUi::instance->mainMenu->leaveSideGame(object());
}

}  // namespace funfair
