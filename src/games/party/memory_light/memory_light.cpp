/*
 * Plays the lamp game as a cycle of states: GenStage sets Showing, ShowLevel turns it to Repeating
 * after the last flare, and EndGame sets Ended. OnLightClick flares the tapped colour and has
 * CheckStep compare it with stepLevel at currentStep. When the sequence is complete, CheckStage
 * either reports the last stage or starts two routines, one to make the next sequence and one to
 * show it. PreLevel brings everything back to stage 1 and must run before OnClickPlay, which shows
 * the sequence already made.
 */
#include "games/party/memory_light/memory_light.h"

#include "ads/ingame/audio/ad_audio_helper.h"
#include "games/party/memory_light/keys.h"
#include "shell/shell.h"
#include "shell/util/win_dance.h"

namespace funfair::ML {
namespace {

const Vec3 kGroupAtRest(0, 0, 1);
constexpr float kGroupRise = 1;
// Leaves time for the camera change before the 1 s rise, which ends at 3 s, ahead of the first
// flare at 4 s.
constexpr float kGroupRiseDelay = 2;
const Vec3 kFacingCamera(0, 180, 0);
const Vec3 kFacingLamps(0, 0, 0);

constexpr float kFirstShowDelay = 4;
constexpr float kLaterShowDelay = 1;
constexpr float kBetweenFlares = 1;
// Has to be shorter than kLaterShowDelay, or ShowLevel would begin on the finished stage's
// colours.
constexpr float kUntilNextStage = 0.5f;

}  // namespace

int MemoryLight::lightCount() {
    // A damaged setting must still give a sequence that the markers can show.
    return std::clamp(mllightCount.get(), 1, kLongestSequence);
}

void MemoryLight::setLightCount(int count) {
    mllightCount.set(count);
}

int MemoryLight::stageCount() {
    // At least one stage, to match currentStage, which counts from 1.
    return std::clamp(mlstageMemoryLight.get(), 1, kMostStages);
}

void MemoryLight::setStageCount(int count) {
    mlstageMemoryLight.set(count);
}

void MemoryLight::onCreate() {
    instance.set(*this);
    btnPlay->onClick.add(this, &MemoryLight::OnClickPlay);
    // Gives each lamp its way back to this manager.
    for (const auto& ball : lightBalls) ball->initialize(*this);
}

void MemoryLight::onFirstFrame() {
    PreLevel();
    AdAudioHelper::show(canvas, recAdAudio);
}

void MemoryLight::PreLevel() {
    // All three routines change the labels, the state or the figure after a wait, so they end
    // before the reset begins.
    showing_.stop();
    staging_.stop();
    ending_.stop();
    mlCamera->ResetCamera();
    tut->text = "";
    tween::kill(*lightGroup);
    lightGroup->setLocalPosition(kGroupAtRest);
    inGameUi->setActive(false);

    player->ResetCharacter();
    Object& figure = player->object();
    // A turn left over from the last level would otherwise go on and overwrite the angle set next.
    tween::kill(figure);
    figure.setLocalEuler(kFacingCamera);

    showStages(0);
    gameState = GameState::reset;
    currentStage = 1;
    GenStage();
}

void MemoryLight::showStages(int done) {
    stageText->text = fmt::format("<color=#00ff00ff>{}</color>/{}", done, stageCount());
}

void MemoryLight::GenStage() {
    // Back to 0 along with the new sequence; until then it equals the old length, which is how
    // CheckStep knows the stage is done.
    currentStep = 0;
    gameState = GameState::Showing;

    const int count = lightCount();
    while (std::ssize(steps) < count) {
        Object& marker = instantiate(stepPrefab, stepHolder);
        steps.emplace_back(marker.get<MLStep>());
    }
    // Only the places in use are cleared, and steps may hold more markers than count.
    for (int i = 0; i < count; ++i) steps[i]->Reseto();

    // Ascending runs that end at green: red is always followed by yellow, and yellow by green.
    stepLevel.assign(count, 0);
    int colour = Random::below(0, kColourCount);
    for (int& step : stepLevel) {
        step = colour;
        // Counting up past 2 draws afresh, so a run may start at any colour: a first draw of 0
        // gives 0, 1, 2 and then a new draw.
        if (++colour == kColourCount) colour = Random::below(0, kColourCount);
    }
}

void MemoryLight::OnClickPlay() {
    // The start screen doubles as the guard: once it is hidden, further presses do nothing.
    if (!startObj->isActive()) return;
    startObj->setActive(false);
    mlCamera->CamInGame();
    tween::moveLocalY(*lightGroup, kGroupAtRest.y + kGroupRise, 1).ease(Ease::Linear).delay(kGroupRiseDelay);
    inGameUi->setActive(true);
    tween::rotateLocal(player->object(), kFacingLamps, 1).ease(Ease::Linear);
    ShellUi::instance->inGameUi->close();
    music->play();
    showing_ = run(ShowLevel(kFirstShowDelay));
}

Routine MemoryLight::ShowLevel(float timeDelay) {
    tut->text = "FOCUS ON THOSE LIGHT!";
    co_await seconds(timeDelay);
    // By index, since the next stage's sequence may be made during the first wait.
    for (int i = 0; i < std::ssize(stepLevel); ++i) {
        for (const auto& ball : lightBalls) {
            if (ball->lightColor != stepLevel[i]) continue;
            ball->Flare();
            // Waits after the last flare too, so Repeating begins 1 s after it: three steps with
            // one lamp each take 3 s.
            co_await seconds(kBetweenFlares);
        }
    }
    tut->text = "NOW REPEAT IT!";
    gameState = GameState::Repeating;
    co_await seconds(2);
    tut->text = "";
}

void MemoryLight::OnLightClick(int _color) {
    for (const auto& ball : lightBalls) {
        if (ball->lightColor == _color) ball->Flare();
    }
    // The flare comes first, so a wrong tap still lights its lamp before the level is lost.
    CheckStep(_color);
}

void MemoryLight::CheckStep(int _color) {
    // In the moment between a stage repeated in full and the showing of the next, a tap only flares.
    if (currentStep >= std::ssize(stepLevel)) return;
    if (_color != stepLevel[currentStep]) {
        PlaySound(loseSound, 1);
        EndGame(false);
        return;
    }
    steps[currentStep]->SetColor(_color);
    ++currentStep;
    // CheckStage runs only once the sequence is complete, as it moves the stage on and starts
    // routines.
    if (currentStep == std::ssize(stepLevel) && CheckStage()) EndGame(true);
}

bool MemoryLight::CheckStage() {
    showStages(currentStage);
    const bool isLast = currentStage >= stageCount();
    if (!isLast) {
        ++currentStage;
        // Both waits start together: the new sequence is made at 0.5 s and its showing starts at 1
        // s.
        staging_ = run(nextStage());
        showing_ = run(ShowLevel(kLaterShowDelay));
    }
    return isLast;
}

Routine MemoryLight::nextStage() {
    co_await seconds(kUntilNextStage);
    GenStage();
}

void MemoryLight::EndGame(bool isWin) {
    // The level is reported once, however it ends.
    if (gameState == GameState::Ended) return;
    // Set before the routine's first wait, so that another call during the ending returns above.
    gameState = GameState::Ended;
    ending_ = run(IEEndGame(isWin));
}

Routine MemoryLight::IEEndGame(bool isWin) {
    ShellUi::instance->hideHome();
    co_await seconds(1);
    music->stop();
    Object& figure = player->object();
    if (isWin) {
        mlCamera->CamEndGame();
        PlaySound(winSound, 1);
        tween::rotateLocal(figure, kFacingCamera, 0.5f);
        co_await seconds(0.5f);
        co_await danceWithFireworks(player->animator);
        // Saves the harder setting before the win is reported, so whatever follows the report
        // reads the new values.
        advance();
        inGameUi->setActive(false);
        GameHost::instance->onCompleteGame();
    } else {
        mlCamera->CamLose();
        // The fall comes 2.5 s after the wrong tap, counting the first 1 s wait, and the loss is
        // reported 3 s later.
        co_await seconds(1.5f);
        PlaySound(biteSound, 1);
        player->Die();
        co_await seconds(3);
        inGameUi->setActive(false);
        GameHost::instance->onLoseGame(false);
    }
}

void MemoryLight::advance() {
    int lights = lightCount() + 1;
    int stages = stageCount();
    if (lights > kLongestSequence) {
        lights = kLongestSequence;
        ++stages;
    }
    setLightCount(lights);
    // At 6 lamps and 4 stages a further win asks for 5 stages, is held to 4, and the difficulty
    // stays there.
    setStageCount(std::min(stages, kMostStages));
}

void MemoryLight::PlaySound(const AudioClipPtr& clip, float volume) {
    if (clip) audioSource->playOneShot(clip, volume);
}

}  // namespace funfair::ML
