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
    for (const auto& button : bntVoices) button->Initialize(*this);
    startBnt->onClick.add(this, [this] { run(startQuestion()); });
    replayBnt->onClick.add(this, [this] { run(Replay()); });
    nextQuestionBnt->onClick.add(this, &GuessVoice::nextQuestion);
    playAgainBnt->onClick.add(this, &GuessVoice::nextQuestion);
    backHomeBnt->onClick.add(this, &GuessVoice::backHome);
    curQuestion = Random::below(0, std::ssize(voiceContainer.voiceInfo));
}

void GuessVoice::onEnable() {
    MyUI::Instance->matchHeightOnTablet(true);
    startNewLevel();
}

void GuessVoice::startNewLevel() {
    hush();
    const VoiceInfo& question = voiceContainer.voiceInfo.at(curQuestion);
    const int right = Random::below(0, std::ssize(bntVoices));
    for (int i = 0, wrong = 0; i < std::ssize(bntVoices); ++i) {
        bntVoices[i]->setupBnt(i == right ? question.IconRight : question.IconWrongs[wrong++], i == right);
    }
    iconCorrect->sprite = question.IconRight;
    audioSource->clip = question.voice;
    videoPlayer->clip = question.video;
    videoPlayer->stop();

    for (const auto& panel : {ListenTheSound, ChooseYourAnswer, CorrectAnswer, WrongAnswer}) panel->setActive(false);
    nextQuestionBnt->object().setActive(false);
    startBnt->object().setActive(true);
    replayBnt->object().setActive(true);
    MyUI::Instance->ShowCollabBanner("start_voice", "start_voice");
}

Routine GuessVoice::startQuestion() {
    startBnt->object().setActive(false);
    ListenTheSound->setActive(true);
    CheckDateLogEvent::Instance->logeEventVoice(audioSource->clip->name());
    co_await speak();
    ListenTheSound->setActive(false);
    ChooseYourAnswer->setActive(true);
    endTime = true;
}

Routine GuessVoice::Replay() {
    replayBnt->object().setActive(false);
    co_await speak();
    replayBnt->object().setActive(true);
}

Routine GuessVoice::speak() {
    audioSource->play();
    voiceAnim->crossFade("Voice", kFadeSeconds);
    co_await seconds(audioSource->clip->length());
    voiceAnim->rebind();
}

void GuessVoice::chooseRight() {
    if (!endTime) return;
    giveVerdict("CorrectAnswer", *CorrectAnswer);
    curQuestion = (curQuestion + 1) % std::ssize(voiceContainer.voiceInfo);
    run(showVideo());
}

void GuessVoice::chooseWrong() {
    if (endTime) giveVerdict("WrongAnswer", *WrongAnswer);
}

void GuessVoice::giveVerdict(std::string_view sound, Object& panel) {
    hush();
    AudioController::Instance->PlayOneShot(sound, kVerdictVolume);
    ChooseYourAnswer->setActive(false);
    panel.setActive(true);
}

Routine GuessVoice::showVideo() {
    co_await seconds(kVideoDelay);
    nextQuestionBnt->object().setActive(true);
    videoPlayer->play();
}

void GuessVoice::hush() {
    stopRoutines();
    endTime = false;
    audioSource->stop();
    if (voiceAnim) voiceAnim->rebind();
}

void GuessVoice::nextQuestion() {
    GameMaster::Instance->ShowAdsFull("next_voice", GameMaster::normalLevel());
    startNewLevel();
}

void GuessVoice::backHome() {
    hush();
    videoPlayer->stop();
    MyUI::Instance->mainMenu->leaveSideGame(object());
}

}  // namespace funfair
